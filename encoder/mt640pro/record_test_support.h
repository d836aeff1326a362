// Runs table-driven record cases against the 640MT Pro tables, with the
// layout entry a line writes.
#pragma once
#include "encoder/core/testing/expect_records.h"
#include "encoder/mt640pro/layout_list.h"
#include "encoder/mt640pro/mt640pro_format.h"

namespace mt640pro_test {

using encodertest::Bytes;
using encodertest::Line;
using encodertest::RecordCase;
using encodertest::Le32;
using encodertest::Le16;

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
  encodertest::ExpectRecords(cases, 100, [](const RecordCase& c) {
    return EncodeLines(c.line + "\n", c.unitKindBefore, c.unitSideBefore).records;
  });
}

// The layout entry `expect` describes.
inline std::string Entry(const std::vector<Bytes>& expect) {
  return encodertest::ExpectedRecord(mt640pro::kLayoutEntrySize, expect);
}

}  // namespace mt640pro_test
