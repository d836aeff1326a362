// Table-driven record cases against an encoder's tables: each case's line
// alone, in a fresh context with the case's unit state, gives the record
// the case describes.
#pragma once
#include <gtest/gtest.h>

#include <span>

#include "encoder/core/testing/record_case.h"

namespace encodertest {

inline void ExpectRecords(const encoder::ControlFormat& format, const encoder::RecordDispatch& dispatch,
                          std::span<const RecordCase> cases) {
  for (const RecordCase& c : cases) {
    std::string got = EncodeOneLine(format, dispatch, c);
    std::string want = ExpectedRecord(format.record.size, c.expect);
    EXPECT_EQ(DescribeDifference(got, want), "") << c.name;
  }
}

}  // namespace encodertest
