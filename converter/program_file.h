// What the converter reads of a program file: the name and the three numbers
// of its 250-byte header, and the data after it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "converter/mzk_text.h"

namespace converter {

inline constexpr std::size_t kProgramHeaderSize = 250;

// What a control's reading takes from the header, and so what must agree
// with the file before it is converted.
enum class HeaderUse {
  kWholeData,       // M Plus: all data after the header, nothing of its numbers
  kM32Records,      // M32: the M32 encoder's header, then whole 50-byte records
  kRecordSections,  // T Plus, T32: records at the offset (160) of the length (164), a tail (168)
  kTwoParts,        // T2: part 1 of the length at 164, part 2 of the length at 168
};

// Why `file` is no program file that the reading can take as `use` says,
// or "" when it is: a file shorter than the header, an M32 header of another
// kind or data that is no whole number of records, sections that the
// header's numbers put beyond the end of the file.
std::string ProgramFileMismatch(HeaderUse use, std::string_view file);

struct ProgramFileFields {
  std::uint32_t recordOffset = 0;  // bytes 160-163 (T Plus, T32)
  std::uint32_t recordLength = 0;  // bytes 164-167; part 1 of T2
  std::uint32_t tailLength = 0;    // bytes 168-171; part 2 of T2
  std::string_view data;           // the bytes from 250 on
};

// Reads the fields of `file` and puts the program name's hex into
// MzkNameHex. A file shorter than its header reads as if the missing bytes
// were 0 (the export refuses such a file before it reads it here).
ProgramFileFields ReadProgramFile(MzkConversion& conversion, std::string_view file);

// `length` bytes of `data` from `offset`, cut to the bytes present; empty
// when the offset is past the end.
std::string_view SectionAt(std::string_view data, std::uint64_t offset, std::uint64_t length);
// The last `length` bytes of `data`, all of it when it is shorter.
std::string_view LastBytes(std::string_view data, std::uint64_t length);

}  // namespace converter
