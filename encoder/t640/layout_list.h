// The layout list of the T6M file: 16-byte entries, one per tool of a unit
// and one per M-code and sub-program unit, in line order.
#pragma once
#include <string>

namespace t640 {

// Kind 11 (sub-program) takes four value bytes into bytes 12 .. 15; every
// other kind the tool slot (byte 2), the side (3), the tool number (12) and
// the suffix code (15). Each value keeps its low 8 bits.
void AppendLayoutEntry(std::string& list, int kind, int unitNumber, int value3, int value4, int value5, int value6);
// The list of a program starts with one entry of zeros.
void StartLayoutList(std::string& list);

}  // namespace t640
