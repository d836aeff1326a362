// A tool record of a milling tool data file as a tool list entry: kind name,
// nominal size or thread designation, suffix letter, and where the record
// has one, a centre drill's angle (10-column cells).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace editor {

// Where a control's tool record holds what the entry takes (the kind code
// is at byte 8 in every one).
struct MillingToolRecordLayout {
  std::size_t suffix;   // the suffix number
  std::size_t size;     // the nominal size, or a tap's thread
  int sizeScale;        // the nominal size's units per millimetre
  std::size_t angle;    // a centre drill's angle in ten-thousandths; 0: none
};
std::string ParseMillingToolRecord(std::string_view record, const MillingToolRecordLayout& at);

std::string ParseSmartMToolRecord(std::string_view record);
// The g_texts2 id of a tool kind code's name (16121 ZE.BOH. ... 16134 SONDER).
int SmartMToolKindNameId(unsigned code);
}  // namespace editor
