// Test support: blocks written as (text, code) rows.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/core/block_text.h"

namespace edtest {

struct R {
  std::string_view text;
  std::string_view code;
};

inline std::string Line(std::string_view text, std::string_view code) {
  return editor::PadToTextColumns(text) + std::string(code) + "\n";
}
inline std::string BlockOf(std::initializer_list<R> rows) {
  std::string out;
  for (const R& r : rows) out += Line(r.text, r.code);
  return out;
}
inline std::string Separator() { return std::string(editor::kTextColumns, '-'); }
// The rows as "code:trimmed text" for readable comparisons.
inline std::vector<std::string> Summary(const editor::Block& block) {
  std::vector<std::string> out;
  for (const editor::BlockRow& row : block.rows) {
    std::string_view text = row.text;
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.find_first_not_of('-') == std::string_view::npos) text = "---";
    out.push_back(row.code + ":" + std::string(text));
  }
  return out;
}

}  // namespace edtest
