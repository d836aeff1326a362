// The T2 editor's frame data.
#pragma once
#include "editor/core/editor_frame.h"

namespace editor {
const EditorFrame& T2Frame();
}
