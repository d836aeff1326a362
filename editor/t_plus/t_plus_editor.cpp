// The T Plus editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/core/editor_state.h"
#include "editor/t_plus/t_plus_frame.h"
#include "orv/abi.h"

namespace {

// One instance, made when the library is loaded.
class CTPlusEditorApp {
 public:
  CTPlusEditorApp() { InitInstance(); }
  bool InitInstance() {
    editor::StartEditorLibrary(editor::TPlusFrame());
    return true;
  }
};
CTPlusEditorApp theApp;

}  // namespace

ORV_EXPORT char* EditTplusStart(const char* blockText) {
  return orv::NewResultString(editor::RunBlockEditor(orv::ArgumentString(blockText), false));
}

// The entry of the T Plus CAM link add-in: material import and reset disabled.
ORV_EXPORT char* EditTplusZava(const char* blockText) {
  return orv::NewResultString(editor::RunBlockEditor(orv::ArgumentString(blockText), true));
}
