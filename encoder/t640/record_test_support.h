// Runs table-driven record cases against the 640T tables.
#pragma once
#include <gtest/gtest.h>

#include <span>

#include "encoder/core/testing/record_case.h"
#include "encoder/t640/t640_format.h"

namespace t640_test {

using encodertest::Bytes;
using encodertest::Line;
using encodertest::RecordCase;

inline void ExpectRecords(std::span<const RecordCase> cases) {
  for (const RecordCase& c : cases) {
    std::string got = encodertest::EncodeOneLine(t640::T640Format(), t640::T640Dispatch(), c);
    std::string want = encodertest::ExpectedRecord(50, c.expect);
    EXPECT_EQ(encodertest::DescribeDifference(got, want), "") << c.name;
  }
}

// The records and the layout list of a program text in a 640T context.
struct Encoded {
  std::string records, layout;
  int unitSide = 0;
};
inline Encoded EncodeLines(const std::string& text, int unitSideBefore = 0) {
  t640::T640Context context;
  context.CurrentUnitSide = unitSideBefore;
  t640::T640Dispatch().EncodeText(context, text);
  return {context.records, context.LayoutList, context.CurrentUnitSide};
}

inline Bytes Le32(int at, std::int64_t value) { return {at, value, 4}; }
inline Bytes Le16(int at, std::int64_t value) { return {at, value, 2}; }

}  // namespace t640_test
