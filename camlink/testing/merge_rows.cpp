#include "camlink/testing/merge_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "ui/script/driver.h"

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

void ExpectWidths(std::span<const WidthCase> cases, const WidthMerge& merge) {
  for (const WidthCase& c : cases) {
    ui::script::Driver driver;
    if (c.refused != nullptr) driver.MessageBox(ui::IDOK, c.refused);
    std::vector<camlink::Row> listed;
    std::vector<camlink::Row> rows = merge(c, listed);
    EXPECT_TRUE(driver.Finished()) << c.name << ": " << driver.Report();
    if (c.refused != nullptr) {
      listed.push_back(camlink::ClosingRow());
      ExpectRows(rows, listed, c.name);
      continue;
    }
    std::string_view value = c.value;
    bool whole = std::any_of(rows.begin(), rows.end(), [&](const camlink::Row& row) {
      return row.text.compare(c.column, value.size(), value) == 0;
    });
    EXPECT_TRUE(whole) << c.name << ": " << value << " not at " << c.column;
  }
}

}  // namespace camtest
