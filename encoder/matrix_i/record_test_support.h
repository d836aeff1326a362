// Runs table-driven record cases against the Matrix I tables.
#pragma once
#include "encoder/core/testing/expect_records.h"
#include "encoder/matrix_i/matrix_i_format.h"

namespace matrix_i_test {

using encodertest::Bytes;
using encodertest::Line;
using encodertest::RecordCase;
using encodertest::Le32;
using encodertest::Le16;

inline void ExpectRecords(std::span<const RecordCase> cases) {
  encodertest::ExpectRecords(matrix_i::MatrixIFormat(), matrix_i::MatrixIDispatch(), cases);
}

}  // namespace matrix_i_test
