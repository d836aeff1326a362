// The Smart M editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/smart_m/smart_m_frame.h"
#include "orv/abi.h"

namespace {

class CSmartMEditorApp : public editor::EditorApp {
 public:
  CSmartMEditorApp() : EditorApp(editor::SmartMFrame()) {}
};
CSmartMEditorApp theApp;

}  // namespace

ORV_EXPORT char* EditSmartMStart(const char* blockText) { return editor::BlockEditorEntry(blockText, false); }

// The entry of the CAM link add-ins: material import and reset disabled.
ORV_EXPORT char* EditSmartZava(const char* blockText) { return editor::BlockEditorEntry(blockText, true); }
