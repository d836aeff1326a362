// Runs table-driven record cases against the Matrix T dispatch.
#pragma once
#include "encoder/core/testing/expect_records.h"
#include "encoder/matrix_t/matrix_t_format.h"

namespace matrix_t_test {

using encodertest::Bytes;
using encodertest::Line;
using encodertest::RecordCase;

inline void ExpectRecords(std::span<const RecordCase> cases) {
  encodertest::ExpectRecords(matrix_t::MatrixTFormat(), matrix_t::MatrixTDispatch(), cases);
}

// 4 bytes, least significant first.
inline Bytes Le32(int at, std::int64_t value) { return {at, value, 4}; }

}  // namespace matrix_t_test
