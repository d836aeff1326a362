#include "editor/smart_m/smart_m_frame.h"
#include "editor/smart_m/testing/frame_under_test.h"

namespace edtest {
const editor::EditorFrame& MillingFrameUnderTest() { return editor::SmartMFrame(); }
}  // namespace edtest
