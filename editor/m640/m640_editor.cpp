// The 640M editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/m640/m640_frame.h"
#include "orv/abi.h"

namespace {

class CM640EditorApp : public editor::EditorApp {
 public:
  CM640EditorApp() : EditorApp(editor::M640Frame()) {}
};
CM640EditorApp theApp;

}  // namespace

ORV_EXPORT char* Edit640MStart(const char* blockText) { return editor::BlockEditorEntry(blockText, false); }

// The entry of the CAM link add-ins: material import and reset disabled.
ORV_EXPORT char* Edit640Zava(const char* blockText) { return editor::BlockEditorEntry(blockText, true); }
