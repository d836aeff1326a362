// The Matrix I add-in's requests: the keyword that the block dialog writes
// for each unit and plane word, and the picker kind each keyword stands for.
#include <gtest/gtest.h>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/block_list_dialog.h"
#include "camlink/engine/request_file.h"
#include "camlink/matrix_i/matrix_i_profile.h"
#include "camlink/matrix_i/testing/matrix_blocks.h"

namespace {

class MatrixIRequests : public camtest::AddInTest {
 protected:
  MatrixIRequests() : AddInTest(camlink::MatrixIProfile()) {}
};

TEST_F(MatrixIRequests, TheKeywordOfEachUnitAndPlane) {
  struct Case {
    const char* code;
    const char* plane;  // at column 17, or 10 for unit 16
    const char* keyword;  // "" none
  } cases[] = {
      {"1000", "AUS", "DREHEN"}, {"1000", "", "DREHEN"},   {"3000", "INN", "DREHEN"}, {"3100", "", "DREHEN"},
      {"3200", "", "FAS"},       {"3300", "", "SCH"},      {"3400", "", "GEW"},       {"3500", "", "EST"},
      {"3600", "", "TBO"},       {"3700", "", "TBO"},
      {"2000", "XC", "PT-XC"},   {"2B00", "XY", "PT-XC"},  {"2100", "ZC", "PT-ZC"},   {"2200", "ZY", "PT-ZY"},
      {"2300", "zy", "PT-ZY"},   {"2400", "/C", "PT-C"},   {"2500", "/Y", "PT-Y"},    {"2000", "AUS", ""},
      {"4000", "XC", "KT-XC"},   {"4400", "XY", "KT-XC"},  {"5000", "ZC", "KT-ZC"},   {"5300", "zy", "KT-ZY"},
      {"6000", "/Y", "KT-Y"},    {"6600", "XC", "KT-XC"},  {"4000", "/C", ""},        {"6000", "XZ", ""},
      {"2C00", "XC", ""},        {"2F00", "XC", ""},       {"3800", "", ""},          {"3F00", "XC", ""},
      {"4500", "XC", ""},        {"4F00", "XC", ""},       {"5400", "XC", ""},        {"5F00", "XC", ""},
      {"6700", "XC", ""},        {"0100", "XC", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(mitest::KeywordOf(c.code, c.plane), c.keyword) << c.code << " " << c.plane;
}

TEST_F(MatrixIRequests, TheLastUnitRowDecides) {
  std::vector<camlink::Row> rows =
      camlink::SplitRows(mitest::UnitBlock("2000", "XC") + mitest::UnitBlock("4000", "ZC") +
                         camtest::Line("1    B.MIT", "A100"));
  std::string plane;
  EXPECT_EQ(camlink::RequestUnitOf(rows, &plane), 0x40);
  EXPECT_EQ(plane, "ZC");
}

TEST_F(MatrixIRequests, TheKindOfEachKeyword) {
  const std::pair<const char*, int> cases[] = {
      {"DREHEN", 1}, {"FAS", 2},    {"SCH", 3},    {"GEW", 4},    {"EST", 5},   {"TBO", 6},
      {"PT-XC", 11}, {"KT-XC", 12}, {"PT-ZC", 13}, {"KT-ZC", 14}, {"PT-ZY", 21}, {"KT-ZY", 22},
      {"PT-C", 31},  {"PT-Y", 32},  {"KT-Y", 33},  {"kt-y", 33},
      // The T Plus add-in's own keywords, and a line end after a keyword.
      {"FET-XC", -1}, {"FET-ZC", -1}, {"PT-XY", -1}, {"KT-XY", -1}, {"T.BOH", -1}, {"PT-C\n", -1},
  };
  for (auto [text, kind] : cases) {
    WriteText("TMP/Anfrage.iba", text);
    EXPECT_EQ(camlink::ReadRequestKind(), kind) << text;
  }
}

}  // namespace
