// Runs table-driven record cases against the 640MT Pro tables, with the
// layout entry a line writes.
#pragma once
#include <gtest/gtest.h>

#include <span>

#include "encoder/core/testing/record_case.h"
#include "encoder/mt640pro/layout_list.h"
#include "encoder/mt640pro/mt640pro_format.h"

namespace mt640pro_test {

using encodertest::Bytes;
using encodertest::Line;
using encodertest::RecordCase;

struct Encoded {
  std::string records;
  std::string layout;
  int unitKind = 0, unitNumber = 0, unitSide = 0;
};

inline Encoded EncodeLines(std::string_view text, int unitKind = 0, int unitSide = 0, int unitNumber = 0) {
  mt640pro::LayoutContext context(mt640pro::Mt640ProFormat());
  context.CurrentUnitKind = unitKind;
  context.CurrentUnitSide = unitSide;
  context.CurrentUnitNumber = unitNumber;
  mt640pro::Mt640ProDispatch().EncodeText(context, text);
  return {context.records, context.layout, context.CurrentUnitKind, context.CurrentUnitNumber,
          context.CurrentUnitSide};
}

inline void ExpectRecords(std::span<const RecordCase> cases) {
  for (const RecordCase& c : cases) {
    std::string got = EncodeLines(c.line + "\n", c.unitKindBefore, c.unitSideBefore).records;
    std::string want = encodertest::ExpectedRecord(100, c.expect);
    EXPECT_EQ(encodertest::DescribeDifference(got, want), "") << c.name;
  }
}

// The layout entry `expect` describes.
inline std::string Entry(const std::vector<Bytes>& expect) {
  return encodertest::ExpectedRecord(mt640pro::kLayoutEntrySize, expect);
}

// 4 bytes, least significant first.
inline Bytes Le32(int at, std::int64_t value) { return {at, value, 4}; }
inline Bytes Le16(int at, std::int64_t value) { return {at, value, 2}; }

}  // namespace mt640pro_test
