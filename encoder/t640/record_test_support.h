// Runs table-driven record cases against the 640T tables.
#pragma once
#include "encoder/core/testing/expect_records.h"
#include "encoder/t640/t640_format.h"

namespace t640_test {

using encodertest::Bytes;
using encodertest::Line;
using encodertest::RecordCase;
using encodertest::Le32;
using encodertest::Le16;

inline void ExpectRecords(std::span<const RecordCase> cases) {
  encodertest::ExpectRecords(t640::T640Format(), t640::T640Dispatch(), cases);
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

}  // namespace t640_test
