#include "editor/m640/m640_frame.h"
#include "editor/smart_m/testing/frame_under_test.h"

namespace edtest {
const editor::EditorFrame& MillingFrameUnderTest() { return editor::M640Frame(); }
}  // namespace edtest
