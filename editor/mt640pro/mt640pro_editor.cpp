// The 640MT Pro editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/mt640pro/mt640pro_frame.h"
#include "orv/abi.h"

namespace {

class CMt640ProEditorApp : public editor::EditorApp {
 public:
  CMt640ProEditorApp() : EditorApp(editor::Mt640ProFrame()) {}
};
CMt640ProEditorApp theApp;

}  // namespace

ORV_EXPORT char* Edit640MTPStart(const char* blockText) { return editor::BlockEditorEntry(blockText, false); }

// The entry of the CAM link add-ins: material import and reset disabled.
ORV_EXPORT char* Edit640Zava(const char* blockText) { return editor::BlockEditorEntry(blockText, true); }
