// Blocks of the Matrix family for the add-ins' tests.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "camlink/engine/block_lines.h"
#include "camlink/engine/block_list_dialog.h"
#include "camlink/engine/request_file.h"
#include "camlink/testing/addin_fixture.h"
#include "platform/testing/temp_root.h"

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

// The lines of a prepared result file below the sources.
inline std::vector<std::string> ResultLines(const std::string& path) {
  std::string text = orvtest::ReadBytes(orvtest::SourcePath(path));
  std::vector<std::string> lines;
  for (std::size_t pos = 0, end; (end = text.find('\n', pos)) != std::string::npos; pos = end + 1)
    lines.push_back(text.substr(pos, end - pos));
  return lines;
}

inline std::vector<camlink::Row> Concat(std::initializer_list<std::vector<camlink::Row>> parts) {
  std::vector<camlink::Row> all;
  for (const std::vector<camlink::Row>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline void ExpectRows(const std::vector<camlink::Row>& got, const std::vector<camlink::Row>& want,
                       std::string_view name) {
  EXPECT_EQ(camlink::JoinRows(got), camlink::JoinRows(want)) << name;
}

// The keyword that the block dialog writes for the block of a unit row.
inline std::string KeywordOf(std::string_view code, std::string_view plane) {
  std::vector<camlink::Row> rows = camlink::SplitRows(UnitBlock(code, plane));
  std::string word;
  int unit = camlink::RequestUnitOf(rows, &word);
  return camlink::RequestKeyword(unit, word);
}

}  // namespace mitest
