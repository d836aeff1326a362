// The record codes the control knows, and slips in the tables it runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "encoder/core/table_check.h"
#include "encoder/core/testing/record_case.h"
#include "encoder/matrix_t/matrix_t_format.h"

namespace {

using encodertest::Line;

// Fields past the text columns, bytes outside the record's fields, presence
// bits outside bytes 4 to 7, rows read under the same conditions that write
// the same bytes or bits.
TEST(MatrixTDispatch, TablesHaveNoSlips) {
  EXPECT_THAT(encoder::CheckRecordTables(matrix_t::MatrixTFormat(), matrix_t::MatrixTDispatch()), testing::IsEmpty());
}

TEST(MatrixTDispatch, KnowsExactlyTheControlsCodes) {
  const std::set<std::string> want = {
      "0100", "0400", "0500", "0600", "0700", "0800", "0B00", "1000", "1100", "1200", "1300", "1400", "2000",
      "2100", "2200", "2300", "2400", "2500", "2600", "2700", "2800", "2900", "2A00", "2B00", "3000", "3100",
      "3200", "3300", "3400", "3500", "3600", "3700", "4000", "4100", "4200", "4300", "4400", "5000", "5100",
      "5200", "5300", "6000", "6100", "6200", "6300", "6400", "6500", "6600", "A100", "A200", "A500", "A600",
      "A800", "A900", "AA00", "AB00", "AC00", "AD00", "B000", "B100", "B200", "B400", "B800", "B802", "B900",
      "B902", "BA00", "BA02", "BB02", "C002", "C102", "C202", "C302", "C802", "C902", "CA02", "CB02"};
  ASSERT_EQ(want.size(), 77u);
  std::set<std::string> got;
  std::map<std::string, int> tables;
  for (const encoder::RecordTable* table : matrix_t::MatrixTDispatch().tables()) {
    got.emplace(table->code);
    ++tables[std::string(table->code)];
  }
  EXPECT_EQ(got, want);
  // One table per code, but the two layouts of B200.
  for (const auto& [code, count] : tables) EXPECT_EQ(count, code == "B200" ? 2 : 1) << code;
}

// The /Y figures, a B200 line after a unit that is no line or face milling
// unit, and lines whose code is not one of the control's give no record.
TEST(MatrixTDispatch, LinesThatGiveNoRecord) {
  struct Case {
    std::string name, text;
    std::vector<int> kinds;  // byte 0 of each record
  } cases[] = {
      {"figures on /Y", Line("BF02", {}) + "\n" + Line("C702", {}) + "\n" + Line("CF02", {}) + "\n", {}},
      {"B200 after the common unit", Line("0100", {}) + "\n" + Line("B200", {}) + "\n", {0x01}},
      {"B200 after a point unit", Line("2000", {}) + "\n" + Line("B200", {}) + "\n", {0x20}},
      {"B200 after 6000 and 6200", Line("6000", {}) + "\n" + Line("B200", {}) + "\n" + Line("6200", {}) + "\n" +
                                       Line("B200", {}) + "\n",
       {0x60, 0xB2, 0x62, 0xB2}},
      {"codes of other controls", Line("1500", {}) + "\n" + Line("3800", {}) + "\n" + Line("AE00", {}) + "\n", {}},
      {"a line ended by CR LF", Line("0100", {}) + "\r\n", {}},
      {"a short line is dispatched by its last four characters", "0400\n12340B00\n", {0x04, 0x0B}},
  };
  for (const Case& c : cases) {
    encoder::EncodeContext context(matrix_t::MatrixTFormat());
    matrix_t::MatrixTDispatch().EncodeText(context, c.text);
    std::vector<int> kinds;
    for (std::size_t at = 0; at < context.records.size(); at += 100)
      kinds.push_back(static_cast<unsigned char>(context.records[at]));
    EXPECT_EQ(kinds, c.kinds) << c.name;
  }
}

}  // namespace
