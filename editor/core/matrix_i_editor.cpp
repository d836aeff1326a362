// The Matrix I editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/core/editor_state.h"
#include "editor/core/matrix_i_frame.h"
#include "orv/abi.h"

namespace {

// One instance, made when the library is loaded.
class CMatrixIEditorApp {
 public:
  CMatrixIEditorApp() { InitInstance(); }
  bool InitInstance() {
    editor::StartEditorLibrary(editor::MatrixIFrame());
    return true;
  }
};
CMatrixIEditorApp theApp;

}  // namespace

ORV_EXPORT char* EditMatrixEStart(const char* blockText) {
  return orv::NewResultString(editor::RunBlockEditor(orv::ArgumentString(blockText), false));
}

// The entry of the CAM link add-ins: material import and reset disabled.
ORV_EXPORT char* EditMatrixZava(const char* blockText) {
  return orv::NewResultString(editor::RunBlockEditor(orv::ArgumentString(blockText), true));
}
