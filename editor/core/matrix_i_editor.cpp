// The Matrix I editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/core/matrix_i_frame.h"
#include "orv/abi.h"

namespace {

class CMatrixIEditorApp : public editor::EditorApp {
 public:
  CMatrixIEditorApp() : EditorApp(editor::MatrixIFrame()) {}
};
CMatrixIEditorApp theApp;

}  // namespace

ORV_EXPORT char* EditMatrixEStart(const char* blockText) { return editor::BlockEditorEntry(blockText, false); }

// The entry of the CAM link add-ins: material import and reset disabled.
ORV_EXPORT char* EditMatrixZava(const char* blockText) { return editor::BlockEditorEntry(blockText, true); }
