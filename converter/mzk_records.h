// The header and trailer lines of the MZK file of each control.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "converter/mzk_text.h"

namespace converter {

// The leading decimal digits of the program file's name without its last 4
// characters (the dot and the extension); 0 without digits. "4711.M3M" gives
// 4711.
std::uint32_t ProgramNumber(std::string_view programPath);

// Each builds the header lines in MzkHeaderText.
// M Plus and M32: `fullLines` full data lines and `shortDigits` hex digits on
// the short line (0 without one).
void MzkHeaderMplus(MzkConversion& conversion, std::string_view programPath, std::size_t fullLines,
                    std::size_t shortDigits);
void MzkHeaderM32(MzkConversion& conversion, std::string_view programPath, std::size_t fullLines,
                  std::size_t shortDigits);
// T Plus and T32: the length in bytes of the record section.
void MzkHeaderTplus(MzkConversion& conversion, std::string_view programPath, std::uint64_t recordLength);
void MzkHeaderT32(MzkConversion& conversion, std::string_view programPath, std::uint64_t recordLength);
// T2: also the record line of part 2 in MzkRecordLineT2.
void MzkHeaderT2(MzkConversion& conversion, std::string_view programPath, std::uint64_t part1Length,
                 std::uint64_t part2Length);

// The closing lines in MzkTrailerText: the "12" line, then the "20" line.
void MzkTrailer(MzkConversion& conversion);
// The same trailer; returns the copy of its "12" line that closes part 1.
std::string MzkTrailerT2(MzkConversion& conversion);

}  // namespace converter
