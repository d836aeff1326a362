// The line dialogs the record dispatcher opens, and their registry.
//
// Every dialog class that edits a line of a block derives from RecordDialog
// (line dialogs usually from LineDialog, line_dialog.h) and registers itself
// from its own source file under its class name:
//
//   static editor::RecordDialogRegistration<DLG_14Seq> registration("DLG_14Seq", 3020);
//
// The dispatcher finds the class for a record key through the editor's
// catalogue (EditorFrame::catalogue) and opens it only when it is registered
// in this library: a catalogue row whose class is not registered opens
// nothing. Registrations are per library, like the dialog templates.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/dialog.h"

namespace editor {

// The contract with the dispatcher: it sets both lines (131 text columns,
// no record code) before the modal run and takes m_dataLine after OK (an
// empty one keeps the old line).
class RecordDialog : public ui::Dialog {
 public:
  using ui::Dialog::Dialog;
  std::string m_titleLine;
  std::string m_dataLine;
};

using RecordDialogFactory = std::function<std::unique_ptr<RecordDialog>()>;

struct RegisteredRecordDialog {
  std::string_view className;
  int idd;
  RecordDialogFactory make;
};

void AddRecordDialog(std::string_view className, int idd, RecordDialogFactory make);
// nullptr when the class is not registered in this library.
const RegisteredRecordDialog* FindRecordDialog(std::string_view className);

template <class D>
struct RecordDialogRegistration {
  RecordDialogRegistration(std::string_view className, int idd) {
    AddRecordDialog(className, idd, [] { return std::unique_ptr<RecordDialog>(std::make_unique<D>()); });
  }
};

}  // namespace editor
