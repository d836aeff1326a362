// Test support for the merges: shape rows written as fields, the lines of a
// result text, and the rows that a merge put below the block.
#pragma once
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "camlink/engine/block_lines.h"

namespace camtest {

// A field: its column and text.
struct F {
  std::size_t column;
  std::string_view text;
};
// The fields written over `base` (131 blanks unless given), with the code.
camlink::Row Shape(std::string_view code, std::initializer_list<F> fields,
                   std::string base = std::string(camlink::kTextColumns, ' '));

std::vector<std::string> ResultLines(std::string_view text);

// The rows after the block and before the closing row; the block and the
// closing row are checked.
std::vector<camlink::Row> RowsBelow(const std::vector<camlink::Row>& rows, const std::vector<camlink::Row>& block);

void ExpectRows(const std::vector<camlink::Row>& got, const std::vector<camlink::Row>& want, std::string_view name);

// A picked value at or past the width of its field. `refused` is the message
// that refuses the pick (the rows are then the block as listed and the
// closing row), nullptr when the value fits: it then stands whole from
// `column` of a row of the merge (the unit row included).
struct WidthCase {
  const char* name;
  int unit;
  const char* plane;
  const char* result;
  std::size_t column;
  const char* value;
  const char* refused;
};
// Each case through `merge`, which sets the rows as listed and returns the
// rows merged, under a script front end that answers the message.
using WidthMerge = std::function<std::vector<camlink::Row>(const WidthCase&, std::vector<camlink::Row>& listed)>;
void ExpectWidths(std::span<const WidthCase> cases, const WidthMerge& merge);

}  // namespace camtest
