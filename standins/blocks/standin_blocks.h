// The block template libraries of the controls whose libraries are outside
// the suite (Matrix I, T Plus, Smart T, Matrix M, M Plus), each the least
// that its add-in relies on: a dialog of a few template buttons (mode 0),
// the common-unit block (mode 1), the end block (the library's end mode) and,
// for the milling controls, the index unit (Baustein mode 12), written to
// the library's block template file in the block template format.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standins {

using Lines = std::vector<std::string>;

struct BlockButton {
  const char* name;  // the button's text
  Lines (*lines)();
};

struct StandinBlockLibrary {
  const char* file;  // "C:\ORV\TMP\BAU.TBA"
  int endMode;
  Lines (*common)();
  Lines (*end)();
  Lines (*index)();  // nullptr: none
  std::vector<BlockButton> buttons;
};

// A program line: the fields written over 131 blanks from their columns,
// then the record code.
std::string Row(std::string_view code, std::initializer_list<std::pair<int, std::string_view>> fields);
std::string Separator();
// A template of the 640MT Pro catalogue, by the code of its unit line (the
// Matrix family's blocks, which the Matrix I editor opens).
Lines MatrixTemplate(std::string_view code);
// The template with its face tool rows ("B200") and their title row moved
// from the 12-column fields of units 60 and 61 to the 9-column fields of
// the other face units; the entry method and the plunge per cycle, which
// the 12-column rows have no columns for, get headings and stay empty.
Lines WithNineColumnFaceTools(Lines lines);

// The exports' work, under the calling library's module: the result of the
// last block write since the library was loaded (1 written, 0 not).
int RunBlockExport(const StandinBlockLibrary& library, int mode);

}  // namespace standins
