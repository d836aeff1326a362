// The T Plus editor's frame data.
#pragma once
#include "editor/core/editor_frame.h"

namespace editor {
const EditorFrame& TPlusFrame();
}
