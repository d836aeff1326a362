// The milling options file "C:\ORV\Fraesen.opt": three whole numbers, read
// as "%i %i %i" reads them (decimal, hex after "0x", octal after "0"). Only
// the third has a meaning: 1 makes the pickers ask for a zero point.
#pragma once
#include <string_view>

namespace camlink {

// Reads the numbers of `text` in order into `values` until one is missing or
// not a number; returns how many were read. A number beyond the range of an
// int is taken as the range's end.
int ScanWholeNumbers(std::string_view text, int* values, int count);

// Reads the options file into the add-in's three values; a missing file or
// missing numbers leave the values as they were.
void ReadMillingOptions();
bool AsksZeroPoint();

}  // namespace camlink
