// The Smart T add-in's requests: the keyword that the block dialog writes
// for each unit and plane word, and the picker kind each keyword stands for.
#include <gtest/gtest.h>

#include "camlink/engine/block_list_dialog.h"
#include "camlink/engine/request_file.h"
#include "camlink/matrix_i/testing/matrix_blocks.h"
#include "camlink/smart_t/smart_t_profile.h"

namespace {

class SmartTRequests : public camtest::AddInTest {
 protected:
  SmartTRequests() : AddInTest(camlink::SmartTProfile()) {}
};

TEST_F(SmartTRequests, TheKeywordOfEachUnitAndPlane) {
  struct Case {
    const char* code;
    const char* plane;    // at column 17, or 10 for unit 16
    const char* keyword;  // "" none
  } cases[] = {
      {"1000", "AUS", "DREHEN"}, {"1000", "", "DREHEN"},  {"3000", "INN", "DREHEN"}, {"3100", "", "DREHEN"},
      {"3200", "", "FAS"},       {"3300", "", "SCH"},     {"3400", "", "GEW"},       {"3500", "", "EST"},
      {"3600", "", "T.BOH"},     {"3700", "", "T.BOH"},
      {"2000", "XC", "PT-XC"},   {"2B00", "xy", "PT-XC"}, {"2100", "ZC", "PT-ZC"},
      {"2200", "ZY", ""},        {"2400", "/C", ""},      {"2500", "/Y", ""},
      {"4000", "XC", "KT-XC"},   {"5000", "XY", "KT-XC"}, {"6000", "ZC", "KT-ZC"},   {"6600", "XC", "KT-XC"},
      {"4000", "ZY", ""},        {"4000", "/Y", ""},      {"4000", "/C", ""},
      {"2C00", "XC", ""},        {"2F00", "XC", ""},      {"3800", "", ""},          {"3F00", "XC", ""},
      {"4500", "XC", ""},        {"4F00", "XC", ""},      {"5400", "XC", ""},        {"5F00", "XC", ""},
      {"6700", "XC", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(mitest::KeywordOf(c.code, c.plane), c.keyword) << c.code << " " << c.plane;
}

TEST_F(SmartTRequests, TheKindOfEachKeyword) {
  const std::pair<const char*, int> cases[] = {
      {"DREHEN", 1}, {"FAS", 2},     {"SCH", 3},     {"GEW", 4},     {"EST", 5},    {"T.BOH", 6},
      {"PT-XC", 11}, {"KT-XC", 12},  {"PT-ZC", 13},  {"kt-zc", 14},
      {"TBO", -1},   {"PT-ZY", -1},  {"KT-ZY", -1},  {"PT-XY", -1},  {"KT-XY", -1}, {"FET-XC", -1},
      {"FET-ZC", -1}, {"PT-C", -1},  {"KT-Y", -1},
  };
  for (auto [text, kind] : cases) {
    WriteText("TMP/Anfrage.tba", text);
    EXPECT_EQ(camlink::ReadRequestKind(), kind) << text;
  }
}

}  // namespace
