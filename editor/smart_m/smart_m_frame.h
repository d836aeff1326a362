// The Smart M editor's frame data.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/editor_frame.h"

namespace editor {

const EditorFrame& SmartMFrame();

// The heading text id and first row code of the sequence section that the
// sequence insert gives a unit.
struct SequenceRowByUnit {
  std::string_view unitCode;
  int headingId;
  std::string_view rowCode;
};

// What a milling frame takes from its loaded texts (tool kind names,
// sequence headings, the end unit's word); the frame's views point into it.
struct MillingTextLists {
  std::vector<std::vector<std::string_view>> kinds;
  std::vector<DefaultToolKinds> defaults;
  std::vector<std::string_view> fallback;
  std::vector<std::string> headings;
  std::vector<SequenceTemplate> sequences;
  std::string endWord;
};
void TakeMillingTexts(EditorFrame& frame, MillingTextLists& lists, std::span<const SequenceRowByUnit> rows);

}  // namespace editor
