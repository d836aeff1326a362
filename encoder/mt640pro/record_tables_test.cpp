// Slips in the hand-transcribed tables, and the record codes the control
// knows and those it skips.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "encoder/core/table_check.h"
#include "encoder/mt640pro/mt640pro_format.h"

namespace {

TEST(Mt640ProRecordTables, HaveNoSlips) {
  std::vector<std::string> slips =
      encoder::CheckRecordTables(mt640pro::Mt640ProFormat(), mt640pro::Mt640ProDispatch());
  // The one overlap the control has: TR2 DIA. over a long material name.
  EXPECT_THAT(slips, testing::ElementsAre(testing::StartsWith("0100 row 5 (column 68): writes the bytes of row 0")));
}

TEST(Mt640ProRecordTables, EveryCodeAndNoOther) {
  std::vector<std::string> codes = {"0100", "0400", "0500", "0600", "0700", "0800", "1000", "1100", "1200",
                                    "1300", "1400", "1500", "3800", "A100", "A200", "A500", "AE00", "B000",
                                    "B100", "B200", "B400", "B800", "B900", "BA00", "BF02", "C702", "C802"};
  for (const char* first : {"2", "3", "4", "5", "6", "7", "A", "B", "C"})
    for (const char* second : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
      codes.push_back(std::string(first) + second + "00");
  std::vector<std::string> known;
  encoder::EncodeContext context(mt640pro::Mt640ProFormat());
  for (const std::string& code : codes)
    if (mt640pro::Mt640ProDispatch().Find(context, code) != nullptr) known.push_back(code);
  for (const char* code : {"B802", "B902", "BA02", "BB02", "C002", "C102", "C202", "C302", "C902", "CA02", "CB02",
                           "CF02"})
    if (mt640pro::Mt640ProDispatch().Find(context, code) != nullptr) known.push_back(code);
  std::sort(known.begin(), known.end());
  known.erase(std::unique(known.begin(), known.end()), known.end());
  EXPECT_EQ(known.size(), 78u) << testing::PrintToString(known);
  for (const char* skipped : {"0000", "0B00", "6200", "6400", "6500", "A600", "3900", "2C00", "B300", "B500"})
    EXPECT_EQ(mt640pro::Mt640ProDispatch().Find(context, skipped), nullptr) << skipped;
  EXPECT_EQ(mt640pro::Mt640ProDispatch().tables().size(), 78u);
}

}  // namespace
