#include "editor/t32_t2/shape_code.h"

#include <algorithm>
#include <string>

#include "platform/columns.h"

namespace editor {
namespace {

constexpr std::size_t kWordColumn = 8;
constexpr std::size_t kWordWidth = 3;

// The record keys of the shape lines: 1000, 1100, 1200 and 1900.
constexpr int kShapeKeys[] = {0x10, 0x11, 0x12, 0x19};

struct WordCode {
  std::string_view word;
  std::string_view code;
};
constexpr WordCode kCodes[] = {{"KGL", "1100"}, {"KAV", "1200"}, {"VEX", "1200"}, {"CTR", "1900"}};
constexpr std::string_view kOtherWord = "1000";

}  // namespace

std::string_view ShapeCodeFor(std::string_view word) {
  std::string upper(word);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (platform::Trim(upper).empty()) return {};
  for (const WordCode& entry : kCodes)
    if (entry.word == upper) return entry.code;
  return kOtherWord;
}

void ApplyShapeCode(Block& block, std::size_t sel, int key, LineEditOutcome& outcome) {
  if (!outcome.accepted || sel >= block.rows.size()) return;
  if (std::find(std::begin(kShapeKeys), std::end(kShapeKeys), key) == std::end(kShapeKeys)) return;
  BlockRow& row = block.rows[sel];
  std::string_view code = ShapeCodeFor(platform::FieldRaw(row.text, kWordColumn, kWordWidth));
  if (!code.empty()) row.code = std::string(code);
}

}  // namespace editor
