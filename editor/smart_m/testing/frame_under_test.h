// The milling editor whose dialogs a shared test table runs on: each test
// program that takes such a table defines it for its own editor.
#pragma once
#include "editor/core/editor_frame.h"

namespace edtest {
const editor::EditorFrame& MillingFrameUnderTest();
}
