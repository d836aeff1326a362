// The T2 editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/core/editor_state.h"
#include "editor/t32_t2/t2_frame.h"
#include "orv/abi.h"

namespace {

// One instance, made when the library is loaded.
class CT2EditorApp {
 public:
  CT2EditorApp() { InitInstance(); }
  bool InitInstance() {
    editor::StartEditorLibrary(editor::T2Frame());
    return true;
  }
};
CT2EditorApp theApp;

}  // namespace

ORV_EXPORT char* EditT2Start(const char* blockText) {
  return orv::NewResultString(editor::RunBlockEditor(orv::ArgumentString(blockText), false));
}

// As EditT2Start, with "MAT Import" and "MAT Reset" disabled.
ORV_EXPORT char* EditT2Zava(const char* blockText) {
  return orv::NewResultString(editor::RunBlockEditor(orv::ArgumentString(blockText), true));
}
