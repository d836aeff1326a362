#include "editor/core/testing/editor_fixture.h"

#include <cstdlib>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/matrix_i_frame.h"
#include "editor/core/testing/dialog_state.h"

namespace edtest {

EditorTest::EditorTest() : EditorTest(editor::MatrixIFrame()) {}

EditorTest::EditorTest(const editor::EditorFrame& frame) {
  editor::g_lang = "DEU";
  editor::StartEditorLibrary(frame);
  ClearDialogState();
}

std::unique_ptr<editor::RecordDialog> EditorTest::Make(std::string_view code) {
  const editor::RecordEntry* entry = editor::Frame().Record(editor::RecordKey(code));
  if (entry == nullptr) return nullptr;
  const editor::RegisteredRecordDialog* registered = editor::FindRecordDialog(entry->dialogClass);
  return registered ? registered->make() : nullptr;
}

EditorTest::LineRun EditorTest::RunLine(std::string_view code, std::string_view title, std::string_view data,
                                        ui::script::Driver& driver) {
  std::unique_ptr<editor::RecordDialog> dialog = Make(code);
  if (dialog == nullptr) {
    ADD_FAILURE() << "no dialog class registered for " << code;
    return {std::string(data), -1};
  }
  dialog->m_titleLine = std::string(title);
  dialog->m_dataLine = std::string(data);
  int result = dialog->DoModal();
  return {dialog->m_dataLine, result};
}

EditorLibrary::EditorLibrary(const orvtest::TempRoot& root, const EditorModule& module) : module_(module) {
  root.LinkFromBuild(std::string(module.buildPath));
  std::string why;
  library_ = platform::Library::Load(std::string(module.systemPath), &why);
  if (!library_) ADD_FAILURE() << "cannot load the editor: " << why;
}

std::string EditorLibrary::Edit(std::string_view blockText, bool camCall) const {
  if (!library_) return {};
  using Entry = char* (*)(const char*);
  auto entry = library_->ExportAs<Entry>(std::string(camCall ? module_.zavaEntry : module_.startEntry).c_str());
  if (entry == nullptr) {
    ADD_FAILURE() << "export missing";
    return {};
  }
  std::string text(blockText);
  char* result = entry(text.c_str());
  std::string out = result ? result : "";
  std::free(result);
  return out;
}

}  // namespace edtest
