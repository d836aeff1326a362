// The 640M editor's frame: the Smart M editor's with this control's own
// exports' texts, files, resources and record table.
#pragma once
#include <string>
#include <string_view>

#include "editor/core/editor_frame.h"

namespace editor {

const EditorFrame& M640Frame();

// A record of the 640M tool data file (80 bytes) as a tool list entry: kind
// name, nominal size or thread designation, suffix letter.
std::string ParseM640ToolRecord(std::string_view record);

}  // namespace editor
