// Test support for the merges: shape rows written as fields, the lines of a
// result text, and the rows that a merge put below the block.
#pragma once
#include <initializer_list>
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

}  // namespace camtest
