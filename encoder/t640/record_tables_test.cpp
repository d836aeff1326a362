// Slips in the hand-transcribed tables: fields past the text columns, bytes
// outside the record's fields, presence bits outside bytes 4 and 5, and rows
// read under the same conditions that write the same bytes or bits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "encoder/core/table_check.h"
#include "encoder/t640/t640_format.h"

namespace {

TEST(RecordTables, HaveNoSlips) {
  std::vector<std::string> slips =
      encoder::CheckRecordTables(t640::T640Format(), t640::T640Dispatch(), {.textColumns = 131, .numberAt = 1});
  // The one overlap the control has: the common unit's count takes the place
  // of a material's 9th and 10th characters.
  EXPECT_THAT(slips, testing::ElementsAre(testing::StartsWith("0100 row 1 (column 48): writes the bytes of row 0")));
}

TEST(RecordTables, EveryCodeHasATable) {
  for (const char* code : {"0100", "0200", "0300", "0400", "0500", "0800", "0900", "0B00", "1000", "1100", "1200",
                           "1300", "1400", "1500", "1600", "1700", "1800", "2000", "2100", "2200", "2300", "2400",
                           "2500", "2600", "2700", "2800", "4000", "4100", "4200", "4300", "4400", "4500", "4600",
                           "4900", "5000", "5100", "5200", "5300", "5400", "5500", "5600", "6000", "6100", "6200",
                           "6300"}) {
    encoder::EncodeContext context(t640::T640Format());
    EXPECT_NE(t640::T640Dispatch().Find(context, code), nullptr) << code;
  }
  EXPECT_EQ(t640::T640Dispatch().tables().size(), 45u);
}

}  // namespace
