// Table-driven record cases against an encoder's tables: each case's line
// alone, in a fresh context with the case's unit state, gives the record
// the case describes.
#pragma once
#include <gtest/gtest.h>

#include <span>

#include "encoder/core/testing/record_case.h"

namespace encodertest {

// `encode` gives the records of one case's line, in the encoder's own
// context; each record has `recordSize` bytes.
template <typename Encode>
void ExpectRecords(std::span<const RecordCase> cases, std::size_t recordSize, Encode encode) {
  for (const RecordCase& c : cases) {
    std::string got = encode(c);
    std::string want = ExpectedRecord(recordSize, c.expect);
    EXPECT_EQ(DescribeDifference(got, want), "") << c.name;
  }
}

inline void ExpectRecords(const encoder::ControlFormat& format, const encoder::RecordDispatch& dispatch,
                          std::span<const RecordCase> cases) {
  ExpectRecords(cases, format.record.size, [&](const RecordCase& c) { return EncodeOneLine(format, dispatch, c); });
}

}  // namespace encodertest
