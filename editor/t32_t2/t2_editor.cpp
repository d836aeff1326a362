// The T2 editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/t32_t2/t2_frame.h"
#include "orv/abi.h"

namespace {

class CT2EditorApp : public editor::EditorApp {
 public:
  CT2EditorApp() : EditorApp(editor::T2Frame()) {}
};
CT2EditorApp theApp;

}  // namespace

ORV_EXPORT char* EditT2Start(const char* blockText) { return editor::BlockEditorEntry(blockText, false); }

// As EditT2Start, with "MAT Import" and "MAT Reset" disabled.
ORV_EXPORT char* EditT2Zava(const char* blockText) { return editor::BlockEditorEntry(blockText, true); }
