// What sets one control's program file apart from another's: record size and
// byte order, where the presence bits lie, the file header, the keyword
// tables and the scale of lengths. Every encoder of the suite is the same
// engine run with one of these.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "encoder/core/keywords.h"

namespace encoder {

enum class ByteOrder : std::uint8_t { LittleEndian, BigEndian };

struct RecordFormat {
  std::size_t size = 100;
  // Of the numbers stored in a record; a field of N bytes takes the N
  // low-order bytes of its value.
  ByteOrder order = ByteOrder::LittleEndian;
  int kindAt = 0;         // takes the record code's first hex pair
  int subKindAt = 1;      // takes its second hex pair; -1: not stored
  int numberAt = 2;       // the line's number
  int presenceAt = 4;     // the presence bits: bytes presenceAt ..
  int presenceBytes = 4;  //   .. presenceAt + presenceBytes - 1
};
inline constexpr std::size_t kMaxRecordSize = 128;

struct HeaderByte {
  std::uint16_t at;
  std::uint8_t value;
};

// The parts of a program file after its header, in file order.
enum class Section : std::uint8_t { Setup, Records, Layout };

// A byte count in the header, least significant byte first. A section whose
// size does not fit in `bytes` bytes cannot be stated: no file is written.
struct LengthField {
  std::uint16_t at;
  std::uint8_t bytes;
  Section section;
};

struct HeaderLayout {
  std::size_t size = 0;
  std::span<const HeaderByte> constants;
  std::uint16_t nameAt = 0;     // the program name, one byte per character;
  std::uint16_t nameWidth = 0;  //   a longer name is cut to the field
  std::span<const LengthField> lengths;
};

struct ControlFormat {
  std::string_view library;    // the deliverable's name, for diagnostics
  std::string_view extension;  // replaces the output path's last three characters
  RecordFormat record;
  HeaderLayout header;
  KeywordSet keywords;
  int lengthScale = 10000;      // fields scaled with kLengthScale
  std::string_view setupBlock;  // between the header and the records, if any
};

}  // namespace encoder
