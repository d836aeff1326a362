// Data exchange for DoDataExchange, in both directions: UpdateData(true)
// takes the controls into the members, UpdateData(false) shows the members.
//
//   void DoDataExchange(ui::DataExchange& dx) override {
//     ui::DDX_Control(dx, 3000, m_textList);
//     ui::DDX_Text(dx, 3013, m_value);
//     ui::DDX_Radio(dx, 3002, m_lineMode);
//     ui::DDX_Check(dx, 1006, m_xyOutputCheck);
//   }
//
// A text that is not a number fails the exchange of an int or double member:
// a message box says so, the focus goes to the control, the exchanges after
// it are skipped and UpdateData returns false.
#pragma once
#include <string>

#include "ui/api.h"
#include "ui/controls.h"

namespace ui {

class ORV_UI_API DataExchange {
 public:
  DataExchange(Dialog& dialog, bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate), dialog_(dialog) {}
  // True: controls to members (UpdateData(true)).
  const bool m_bSaveAndValidate;
  Dialog& dialog() const { return dialog_; }
  bool failed() const { return failed_; }
  // Marks the exchange failed at a control: a message box with the text,
  // then the focus goes to the control.
  void Fail(int id, std::string_view message);

 private:
  Dialog& dialog_;
  bool failed_ = false;
};

// Window text of any control (edit text, combo edit part, captions).
ORV_UI_API void DDX_Text(DataExchange& dx, int id, std::string& value);
// Whole numbers: an optional sign and digits, blanks around.
ORV_UI_API void DDX_Text(DataExchange& dx, int id, int& value);
// Numbers as the locale-free reader takes them; shown with up to 15
// significant digits.
ORV_UI_API void DDX_Text(DataExchange& dx, int id, double& value);
// Selected entry of a combo box or list box (-1 none).
ORV_UI_API void DDX_CBIndex(DataExchange& dx, int id, int& index);
ORV_UI_API void DDX_LBIndex(DataExchange& dx, int id, int& index);
// Index of the checked button of the radio group that starts at firstId
// (-1 none); showing -1 unchecks them all.
ORV_UI_API void DDX_Radio(DataExchange& dx, int firstId, int& index);
// Check state (BST_CHECKED or BST_UNCHECKED).
ORV_UI_API void DDX_Check(DataExchange& dx, int id, int& check);
ORV_UI_API void DDX_Check(DataExchange& dx, int id, bool& checked);
// Binds a handle member to the control (both directions alike).
ORV_UI_API void DDX_Control(DataExchange& dx, int id, Control& control);

}  // namespace ui
