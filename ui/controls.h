// Control handles: a dialog and a control id, as an MFC CWnd-derived member
// bound with DDX_Control. A handle is cheap to copy; every call goes to the
// live control while the dialog is open. On a dialog that is not open, or for
// an id the dialog does not have, a call does nothing (one line on
// platform::Diagnostic) and returns 0, -1 (LB_ERR / CB_ERR) or "".
//
// Changes made by code send no Clicked, SelChange or DoubleClick: only user
// input (ui/front_end.h) does. Setting an edit box's text by code sends
// EditChange, as Windows sends EN_CHANGE; focus moved by code (or lost by
// hiding or disabling the focused control) sends KillFocus and SetFocus.
#pragma once
#include <string>
#include <string_view>

#include "ui/api.h"
#include "ui/windows_codes.h"

namespace ui {

class Dialog;
struct ControlState;

class ORV_UI_API Control {
 public:
  Control() = default;
  Control(Dialog* dialog, int id) : dialog_(dialog), id_(id) {}

  int GetDlgCtrlID() const { return id_; }
  Dialog* GetParent() const { return dialog_; }
  // True when the dialog is open and has the control.
  bool IsValid() const;

  void SetWindowText(std::string_view text);
  std::string GetWindowText() const;
  void EnableWindow(bool enable = true);
  bool IsWindowEnabled() const;
  // SW_SHOW or SW_HIDE. Hiding or disabling the control that has the focus
  // leaves the dialog without focus.
  void ShowWindow(int command);
  bool IsWindowVisible() const;
  // Focus by code: KillFocus and SetFocus are sent; refused for a hidden or
  // disabled control. An edit box keeps its caret (Dialog::GotoDlgCtrl
  // selects its text).
  void SetFocus();

 protected:
  // The live state; nullptr (with a diagnostic line) when there is none.
  ControlState* State() const;

  Dialog* dialog_ = nullptr;
  int id_ = 0;
};

class ORV_UI_API Edit : public Control {
 public:
  using Control::Control;
  // Most characters the user may type in (0: no limit). Text set by code is
  // not cut.
  void SetLimitText(int limit);
  int GetLimitText() const;
  void SetReadOnly(bool readOnly = true);
};

// Push buttons, bitmap buttons, check boxes, radio buttons.
class ORV_UI_API Button : public Control {
 public:
  using Control::Control;
  int GetCheck() const;
  void SetCheck(int check);
  // Shows a bitmap of the current module (by its id); unknown ids show none.
  void SetBitmap(int bitmapId);
};

// What list boxes and combo boxes share: their entries and the selection.
// Sorted boxes keep their entries ordered by CP1252 bytes without regard to
// case. Indexes count from 0. Insertions and deletions keep the selected
// entry selected where it stays; deleting the selected entry leaves none.
class ORV_UI_API ListControl : public Control {
 public:
  using Control::Control;
  // Appends (unsorted) or inserts in order (sorted); the index it got.
  int AddString(std::string_view text);
  // Inserts at the index (-1: at the end), also in a sorted box.
  int InsertString(int index, std::string_view text);
  // The number of entries left, or LB_ERR.
  int DeleteString(int index);
  // Empties the list (and a combo box's edit part).
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  // -1 clears. Returns the index, or LB_ERR (also for -1). No notification.
  // A combo box shows the entry's text in its edit part (-1: empty).
  int SetCurSel(int index);
  // The first entry after startAfter (-1: from the top), wrapping around,
  // that begins with the text (no regard to case); LB_ERR when none.
  int FindString(int startAfter, std::string_view prefix) const;
  // The same for entries equal to the text (no regard to case).
  int FindStringExact(int startAfter, std::string_view text) const;
  // FindString, then selects what it found (no notification).
  int SelectString(int startAfter, std::string_view prefix);
};

class ORV_UI_API ListBox : public ListControl {
 public:
  using ListControl::ListControl;
  std::string GetText(int index) const;
  int GetTextLen(int index) const;
};

// The edit part of a drop-down is the window text (SetWindowText). A drop-list
// shows its selected entry; SetWindowText selects the first entry that begins
// with the text.
class ORV_UI_API ComboBox : public ListControl {
 public:
  using ListControl::ListControl;
  std::string GetLBText(int index) const;
  int GetLBTextLen(int index) const;
  void LimitText(int limit);
};

// List view in list mode: one column of items, single selection.
class ORV_UI_API ListView : public Control {
 public:
  using Control::Control;
  // Inserts at the index (GetItemCount() or more: at the end); the index.
  int InsertItem(int index, std::string_view text);
  bool DeleteItem(int index);
  bool DeleteAllItems();
  int GetItemCount() const;
  std::string GetItemText(int index, int subItem = 0) const;
  bool SetItemText(int index, int subItem, std::string_view text);
  // The selected item, -1 none.
  int GetSelectionMark() const;
  int SetSelectionMark(int index);
  // The item under the last mouse click on the list, -1 when the click hit
  // no item (beside the entries) or there was none.
  int HitTestClick() const;
};

}  // namespace ui
