// Runs table-driven record cases against the Matrix T dispatch.
#pragma once
#include "encoder/core/testing/expect_records.h"
#include "encoder/matrix_t/matrix_t_format.h"

namespace matrix_t_test {

using encodertest::Bytes;
using encodertest::Line;
using encodertest::RecordCase;
using encodertest::Le32;

inline void ExpectRecords(std::span<const RecordCase> cases) {
  encodertest::ExpectRecords(matrix_t::MatrixTFormat(), matrix_t::MatrixTDispatch(), cases);
}

}  // namespace matrix_t_test
