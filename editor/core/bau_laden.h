// The main block dialog: the block as a list of program lines, the line
// modes (change, delete, insert), the sequence buttons, the tool and material
// import and reset buttons. OK leaves the joined rows in m_blockText.
#pragma once
#include <cstddef>
#include <string>

#include "editor/core/block_text.h"
#include "editor/core/editor_frame.h"
#include "ui/controls.h"
#include "ui/dialog.h"

namespace editor {

class DLG_BauLaden : public ui::Dialog {
 public:
  DLG_BauLaden();
  std::string m_blockText;
  int m_lineMode = 0;
  bool m_camCall = false;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  void OnSelchangeBlockList();
  void RenumberLines();
  void OnSeqDelete();
  void OnSeqInsert();
  void OnToolImport();
  void OnToolReset();
  void OnMaterialImport();
  void OnMaterialReset();
  void OnGraphics();
  void SetSequenceButtons(bool deleteEnabled);
  // Shows rows from `first` to the end again.
  void RefreshFrom(std::size_t first);
  void ReplaceRow(std::size_t row);

  const BlockDialogResource& res_;
  // The rows with their codes; the text list shows their texts. The form's
  // hidden code list is not needed beside them and stays empty.
  Block block_;
  ui::ListBox m_textList;
};

// Runs the main block dialog on a block text: the edited text on OK, the
// input unchanged otherwise.
std::string RunBlockEditor(std::string_view blockText, bool camCall);
// The body of an editor library's two exports, across the string ABI.
char* BlockEditorEntry(const char* blockText, bool camCall);

// The application object of an editor library, one instance made when the
// library is loaded: it starts the library with the editor's frame.
class EditorApp {
 public:
  explicit EditorApp(const EditorFrame& frame) : frame_(frame) { InitInstance(); }
  bool InitInstance();

 private:
  const EditorFrame& frame_;
};

}  // namespace editor
