#include "camlink/testing/merge_rows.h"

#include <gtest/gtest.h>

#include <sstream>

namespace camtest {

camlink::Row Shape(std::string_view code, std::initializer_list<F> fields, std::string base) {
  camlink::Row row{std::move(base), std::string(code)};
  for (const F& f : fields) row.text.replace(f.column, f.text.size(), f.text);
  return row;
}

std::vector<std::string> ResultLines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<camlink::Row> RowsBelow(const std::vector<camlink::Row>& rows, const std::vector<camlink::Row>& block) {
  if (rows.size() < block.size() + 1) {
    ADD_FAILURE() << "fewer rows than the block and its closing row";
    return {};
  }
  EXPECT_EQ(camlink::JoinRows(std::vector<camlink::Row>(rows.begin(), rows.begin() + block.size())),
            camlink::JoinRows(block));
  EXPECT_EQ(camlink::JoinRows({rows.back()}), camlink::JoinRows({camlink::ClosingRow()}));
  return std::vector<camlink::Row>(rows.begin() + block.size(), rows.end() - 1);
}

void ExpectRows(const std::vector<camlink::Row>& got, const std::vector<camlink::Row>& want, std::string_view name) {
  EXPECT_EQ(camlink::JoinRows(got), camlink::JoinRows(want)) << name;
}

}  // namespace camtest
