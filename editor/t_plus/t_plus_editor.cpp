// The T Plus editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/t_plus/t_plus_frame.h"
#include "orv/abi.h"

namespace {

class CTPlusEditorApp : public editor::EditorApp {
 public:
  CTPlusEditorApp() : EditorApp(editor::TPlusFrame()) {}
};
CTPlusEditorApp theApp;

}  // namespace

ORV_EXPORT char* EditTplusStart(const char* blockText) { return editor::BlockEditorEntry(blockText, false); }

// The entry of the T Plus CAM link add-in: material import and reset disabled.
ORV_EXPORT char* EditTplusZava(const char* blockText) { return editor::BlockEditorEntry(blockText, true); }
