// What the converter reads of a program file: the name and the three numbers
// of its 250-byte header, and the data after it.
#pragma once
#include <cstdint>
#include <string_view>

#include "converter/mzk_text.h"

namespace converter {

inline constexpr std::size_t kProgramHeaderSize = 250;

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
