// The T32 editor library: the T Plus editor built with the T32 frame, its
// application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/t32_t2/t32_frame.h"
#include "orv/abi.h"

namespace {

class CT32EditorApp : public editor::EditorApp {
 public:
  CT32EditorApp() : EditorApp(editor::T32Frame()) {}
};
CT32EditorApp theApp;

}  // namespace

ORV_EXPORT char* EditT32Start(const char* blockText) { return editor::BlockEditorEntry(blockText, false); }

// As EditT32Start, with "MAT Import" and "MAT Reset" disabled.
ORV_EXPORT char* EditT32Zava(const char* blockText) { return editor::BlockEditorEntry(blockText, true); }
