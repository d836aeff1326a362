// The 640MT Pro editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/core/editor_state.h"
#include "editor/mt640pro/mt640pro_frame.h"
#include "orv/abi.h"

namespace {

// One instance, made when the library is loaded.
class CMt640ProEditorApp {
 public:
  CMt640ProEditorApp() { InitInstance(); }
  bool InitInstance() {
    editor::StartEditorLibrary(editor::Mt640ProFrame());
    return true;
  }
};
CMt640ProEditorApp theApp;

}  // namespace

ORV_EXPORT char* Edit640MTPStart(const char* blockText) {
  return orv::NewResultString(editor::RunBlockEditor(orv::ArgumentString(blockText), false));
}

// The entry of the CAM link add-ins: material import and reset disabled.
ORV_EXPORT char* Edit640Zava(const char* blockText) {
  return orv::NewResultString(editor::RunBlockEditor(orv::ArgumentString(blockText), true));
}
