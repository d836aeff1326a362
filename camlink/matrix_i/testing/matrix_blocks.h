// Blocks of the Matrix family for the add-ins' tests.
#pragma once
#include <string>
#include <string_view>

#include "camlink/engine/block_lines.h"
#include "camlink/testing/addin_fixture.h"

namespace mitest {

// A unit block as "Zyklus neu" takes it from the block library: separator,
// heading, the unit row (the plane word at column 17, or at 10 for the blank
// contour unit 16, and POS-B and POS-C at 24 and 34) and the figure heading.
inline std::string UnitBlock(std::string_view code, std::string_view plane, std::string_view posB = "",
                             std::string_view posC = "") {
  std::string unit(44, ' ');
  unit.replace(0, 1, "1");
  unit.replace(6, 6, "EINHEI");
  unit.replace(code == "1000" ? 10 : 17, plane.size(), plane);
  unit.replace(24, posB.size(), posB);
  unit.replace(34, posC.size(), posC);
  return camtest::Line(edtest::Separator(), "0000") + camtest::Line("ENr.  EINH       MODE   POS-B     POS-C", "0000") +
         camtest::Line(unit, code) + camtest::Line("FNr.    PTN      SPT-R/x   SPT-C/y   SPT-Z", "0000");
}

// A row: fields (column, text) over 131 blanks.
struct F {
  std::size_t column;
  std::string_view text;
};
inline camlink::Row Shape(std::string_view code, std::initializer_list<F> fields) {
  camlink::Row row{std::string(131, ' '), std::string(code)};
  for (const F& f : fields) row.text.replace(f.column, f.text.size(), f.text);
  return row;
}

}  // namespace mitest
