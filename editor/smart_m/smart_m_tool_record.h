// A tool record of the Smart M tool data file as a tool list entry: kind name,
// nominal size or thread designation, suffix letter, and for a centre drill
// its angle (10-column cells).
#pragma once
#include <string>
#include <string_view>

namespace editor {
std::string ParseSmartMToolRecord(std::string_view record);
// The g_texts2 id of a tool kind code's name (16121 ZE.BOH. ... 16134 SONDER).
int SmartMToolKindNameId(unsigned code);
}
