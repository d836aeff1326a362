// Slips in the hand-transcribed tables: fields past the text columns, bytes
// outside the record's fields, presence bits outside bytes 4 to 7, and rows
// read under the same conditions that write the same bytes or bits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "encoder/core/table_check.h"
#include "encoder/matrix_i/matrix_i_format.h"

namespace {

TEST(RecordTables, HaveNoSlips) {
  std::vector<std::string> slips = encoder::CheckRecordTables(matrix_i::MatrixIFormat(), matrix_i::MatrixIDispatch());
  // The one overlap the control has: the common unit's second count takes
  // the place of a material's 9th to 11th characters.
  EXPECT_THAT(slips, testing::ElementsAre(testing::StartsWith("0100 row 7 (column 78): writes the bytes of row 0")));
}

TEST(RecordTables, EveryCodeHasATable) {
  for (const char* code : {"0100", "0400", "0500", "0600", "0700", "0800", "0B00", "1000", "1100", "1200", "1300",
                           "1400", "2000", "2100", "2200", "2300", "2400", "2500", "2600", "2700", "2800", "2900",
                           "2A00", "2B00", "A100", "A200", "A500", "A600", "B000", "B400", "B800", "B802", "B900",
                           "B902", "BA00", "BA02", "BB02", "BF02"}) {
    encoder::EncodeContext context(matrix_i::MatrixIFormat());
    EXPECT_NE(matrix_i::MatrixIDispatch().Find(context, code), nullptr) << code;
  }
}

}  // namespace
