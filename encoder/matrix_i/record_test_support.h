// Runs table-driven record cases against the Matrix I tables.
#pragma once
#include <gtest/gtest.h>

#include <span>

#include "encoder/core/testing/record_case.h"
#include "encoder/matrix_i/matrix_i_format.h"

namespace matrix_i_test {

using encodertest::Bytes;
using encodertest::Line;
using encodertest::RecordCase;

inline void ExpectRecords(std::span<const RecordCase> cases) {
  for (const RecordCase& c : cases) {
    std::string got = encodertest::EncodeOneLine(matrix_i::MatrixIFormat(), matrix_i::MatrixIDispatch(), c);
    std::string want = encodertest::ExpectedRecord(100, c.expect);
    EXPECT_EQ(encodertest::DescribeDifference(got, want), "") << c.name;
  }
}

// 4 bytes, least significant first.
inline Bytes Le32(int at, std::int64_t value) { return {at, value, 4}; }
inline Bytes Le16(int at, std::int64_t value) { return {at, value, 2}; }

}  // namespace matrix_i_test
