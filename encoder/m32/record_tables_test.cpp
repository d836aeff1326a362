// Slips in the hand-transcribed tables: fields past the text columns, bytes
// outside the record's fields, presence bits outside bytes 4 and 5, and rows
// read under the same conditions that write the same bytes or bits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "encoder/core/table_check.h"
#include "encoder/m32/m32_format.h"

namespace {

TEST(RecordTables, HaveNoSlips) {
  encoder::ControlFormat format = m32::M32Format(1);
  EXPECT_THAT(encoder::CheckRecordTables(format, m32::M32Dispatch(), {.textColumns = 131, .numberAt = 1}),
              testing::IsEmpty());
}

TEST(RecordTables, EveryCodeHasATableAndNoOther) {
  std::vector<std::string> codes = {"0100", "0200", "0300", "0400", "0500", "0600", "0700", "0800",
                                    "0A00", "0B00", "0C00", "A000", "A100", "A200", "B000", "B100",
                                    "B200", "C000", "C100", "C200"};
  for (const char* first : {"2", "4", "5", "6"})
    for (int k = 0; k < 12; ++k) {
      int last = *first == '2' ? 11 : *first == '4' ? 4 : *first == '5' ? 3 : 6;
      if (k <= last) codes.push_back(std::string(first) + "0123456789AB"[k] + "00");
    }
  encoder::ControlFormat format = m32::M32Format(1);
  encoder::EncodeContext context(format);
  for (const std::string& code : codes) EXPECT_NE(m32::M32Dispatch().Find(context, code), nullptr) << code;
  EXPECT_EQ(m32::M32Dispatch().tables().size(), codes.size());
  for (const char* code : {"0000", "0900", "A500", "A600", "0a00", "B800", "1000"})
    EXPECT_EQ(m32::M32Dispatch().Find(context, code), nullptr) << code;
}

}  // namespace
