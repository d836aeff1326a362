// Test support for record tables: a program line from fields by column, and
// the expected record as the few bytes that are not 0.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "encoder/core/context.h"
#include "encoder/core/dispatch.h"

namespace encodertest {

struct Put {
  int column;
  std::string_view text;
};

// 131 blanks with the texts at their columns (cut at column 131), then the
// record code.
std::string Line(std::string_view code, std::initializer_list<Put> fields);

// Expected bytes from `at` on: `value` in `bytes` bytes, least significant
// first (the order of the records of the Matrix family).
struct Bytes {
  int at;
  std::int64_t value;
  int bytes = 1;
};

// 4 and 2 bytes, least significant first.
inline Bytes Le32(int at, std::int64_t value) { return {at, value, 4}; }
inline Bytes Le16(int at, std::int64_t value) { return {at, value, 2}; }

struct RecordCase {
  std::string name;
  std::string line;
  std::vector<Bytes> expect;  // every other byte is 0
  int unitKindBefore = 0;     // CurrentUnitKind and CurrentUnitSide before the line
  int unitSideBefore = 0;
};

// The record `expect` describes, for a record of `size` bytes.
std::string ExpectedRecord(std::size_t size, const std::vector<Bytes>& expect);

// The records of one line in a fresh context with the given unit state.
std::string EncodeOneLine(const encoder::ControlFormat& format, const encoder::RecordDispatch& dispatch,
                          const RecordCase& c);

// Two upper-case hex digits per byte.
std::string Hex(std::string_view bytes);

// "offset: got want" for each differing byte, "" when equal.
std::string DescribeDifference(std::string_view got, std::string_view want);

}  // namespace encodertest
