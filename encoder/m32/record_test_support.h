// Runs table-driven record cases against the M32 tables. Expected values of
// more than one byte are written most significant byte first, as the M32
// records hold them.
#pragma once
#include <gtest/gtest.h>

#include <span>

#include "encoder/core/testing/record_case.h"
#include "encoder/m32/m32_format.h"
#include "encoder/m32/m32_texts.h"

namespace m32_test {

using encodertest::Bytes;
using encodertest::Line;

struct Case {
  std::string name;
  std::string line;
  std::vector<Bytes> expect;  // every other byte is 0
  int unitKindBefore = 0;
  bool g94Before = false;
};

// The texts of the build's root (no configuration: "DEU"), bound once.
inline void StartOnce() {
  static const bool started = (m32::StartUp(), true);
  (void)started;
}

// The records of the lines in one fresh context.
inline std::string Encode(const std::string& text, int inchFactor = 1, int unitKindBefore = 0, bool g94 = false) {
  StartOnce();
  encoder::ControlFormat format = m32::M32Format(inchFactor);
  m32::M32Context context(format);
  context.CurrentUnitKind = unitKindBefore;
  context.G94Flag = g94;
  m32::M32Dispatch().EncodeText(context, text);
  return context.records;
}

inline std::string Expected(const std::vector<Bytes>& expect) {
  std::vector<Bytes> single;
  for (const Bytes& b : expect)
    for (int i = 0; i < b.bytes; ++i)
      single.push_back({b.at + i, (b.value >> (8 * (b.bytes - 1 - i))) & 0xFF, 1});
  return encodertest::ExpectedRecord(50, single);
}

inline void ExpectRecords(std::span<const Case> cases, int inchFactor = 1) {
  for (const Case& c : cases) {
    std::string got = Encode(c.line + "\n", inchFactor, c.unitKindBefore, c.g94Before);
    EXPECT_EQ(encodertest::DescribeDifference(got, Expected(c.expect)), "") << c.name;
  }
}

inline Bytes B32(int at, std::int64_t value) { return {at, value, 4}; }
inline Bytes B16(int at, std::int64_t value) { return {at, value, 2}; }

}  // namespace m32_test
