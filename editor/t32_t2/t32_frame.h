// The T32 editor's frame data: the T Plus editor's with this control's files,
// four control ids and its second text range.
#pragma once
#include "editor/core/editor_frame.h"

namespace editor {
const EditorFrame& T32Frame();
}
