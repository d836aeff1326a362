// The Smart M editor library: its application object and its two entries.
#include "editor/core/bau_laden.h"
#include "editor/core/editor_state.h"
#include "editor/smart_m/smart_m_frame.h"
#include "orv/abi.h"

namespace {

// One instance, made when the library is loaded.
class CSmartMEditorApp {
 public:
  CSmartMEditorApp() { InitInstance(); }
  bool InitInstance() {
    editor::StartEditorLibrary(editor::SmartMFrame());
    return true;
  }
};
CSmartMEditorApp theApp;

}  // namespace

ORV_EXPORT char* EditSmartMStart(const char* blockText) {
  return orv::NewResultString(editor::RunBlockEditor(orv::ArgumentString(blockText), false));
}

// The entry of the CAM link add-ins: material import and reset disabled.
ORV_EXPORT char* EditSmartZava(const char* blockText) {
  return orv::NewResultString(editor::RunBlockEditor(orv::ArgumentString(blockText), true));
}
