// The modal dialog: what CDialog was to the system's dialogs.
//
//   class DLG_BauLaden : public ui::Dialog {
//    public:
//     DLG_BauLaden() : Dialog(3000) {
//       On(3000, ui::Notify::SelChange, &DLG_BauLaden::OnSelchangeBlockList);
//       On(3683, ui::Notify::Clicked, &DLG_BauLaden::OnToolImport);
//     }
//    protected:
//     bool OnInitDialog() override;            // call Dialog::OnInitDialog() first
//     void DoDataExchange(ui::DataExchange& dx) override;
//     bool PreTranslateMessage(ui::Message& msg) override;
//     void OnOK() override;
//    private:
//     ui::ListBox m_textList;                  // bound by DDX_Control
//   };
//
// DoModal finds the template of the IDD in the current module (ui/module.h),
// creates the controls, runs OnInitDialog and then asks the front end
// (ui/front_end.h) for input until EndDialog is called. It returns the value
// given to EndDialog (IDOK, IDCANCEL), or -1 when the dialog cannot be shown:
// no front end, no template, or the dialog is already open. Modals nest to any
// depth, across libraries.
//
// Windows behaviour kept:
// - Keys: every key-down reaches PreTranslateMessage first with its
//   virtual-key code, which the dialog may replace (0 drops the key; returning
//   true swallows it; a command set is sent instead). The filter only says
//   what becomes of the key: the dialog layer acts on it, so a front end may
//   ask the filter about a key (DropsKey) without pressing it. The typed
//   character follows the final code. Then Tab and Shift+Tab move through
//   the enabled, visible tab stops (a radio group is one stop, at its
//   checked button); Enter presses the focused push button, else the
//   default push button (when enabled), else sends IDOK; Escape sends
//   IDCANCEL. The command IDOK runs OnOK, IDCANCEL OnCancel,
//   unless the message map binds (1 or 2, Clicked) to another handler.
// - Focus: SetFocus and KillFocus are sent for focus moved by the user and by
//   code, and for the first focus as the dialog opens (OnInitDialog returning
//   true puts it on the first tab stop). Hiding or disabling the focused
//   control leaves no focus. While a nested modal (dialog, message box, file
//   dialog) is open the dialog has no focus; when it ends, the focus goes back
//   to the control that had it when the nested modal began, if that is still
//   visible and enabled.
// - Selection made by code sends nothing; the user's (click, arrow keys in a
//   list box, combo box or list view) sends SelChange when it changes.
#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ui/api.h"
#include "ui/control_state.h"
#include "ui/controls.h"
#include "ui/data_exchange.h"
#include "ui/dialog_template.h"
#include "ui/windows_codes.h"

namespace ui {

class Module;
struct Input;

// What a message map entry reacts to.
enum class Notify {
  Clicked,      // BN_CLICKED, NM_CLICK of a list view; also the commands IDOK / IDCANCEL
  DoubleClick,  // LBN_DBLCLK, NM_DBLCLK, BN_DOUBLECLICKED
  SelChange,    // LBN_SELCHANGE, CBN_SELCHANGE, list view selection by the user
  EditChange,   // EN_CHANGE, CBN_EDITCHANGE
  SetFocus,     // EN_SETFOCUS, CBN_SETFOCUS, LBN_SETFOCUS, ...
  KillFocus,    // EN_KILLFOCUS, CBN_KILLFOCUS, ...
};

// A key-down as PreTranslateMessage sees it.
struct Message {
  unsigned message = WM_KEYDOWN;
  int wParam = 0;      // the virtual-key code; set 0 to drop the key
  bool shift = false;  // Shift was held
  int controlId = 0;   // the control with the focus, 0 for none
  int command = 0;     // set to a button's id to send its command in the key's place
};

class DialogImpl;

class ORV_UI_API Dialog {
 public:
  explicit Dialog(int idd);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  int DoModal();
  // Ends the modal run once the current input is handled.
  void EndDialog(int result);
  // true: controls to members, false: members to controls. False when the
  // dialog is not open or an exchange failed.
  bool UpdateData(bool saveAndValidate = true);

  int GetIdd() const { return idd_; }
  // Between the creation of the controls and the end of DoModal.
  bool IsOpen() const;

  void SetWindowText(std::string_view caption);
  std::string GetWindowText() const;

  Control GetDlgItem(int id) { return Control(this, id); }
  void SetDlgItemText(int id, std::string_view text);
  std::string GetDlgItemText(int id) const;
  void CheckDlgButton(int id, int check);
  int IsDlgButtonChecked(int id) const;
  // Checks checkId and unchecks the other buttons from firstId to lastId.
  void CheckRadioButton(int firstId, int lastId, int checkId);
  // The checked button from firstId to lastId, 0 none.
  int GetCheckedRadioButton(int firstId, int lastId) const;
  // Focus by code, as WM_NEXTDLGCTL: an edit box gets its text selected.
  void GotoDlgCtrl(int id);
  // The control with the focus, 0 none.
  int GetFocusId() const;

  // For front ends: the template, the live controls in template order, the
  // caption. Valid while the dialog is open.
  const DialogTemplate* Template() const;
  std::span<const ControlState> Controls() const;
  const ControlState* FindControl(int id) const;
  // The module whose template the dialog shows.
  Module* GetModule() const;
  // Handles one input at once (front ends use it from inside
  // FrontEnd::NextInput; DoModal uses it for what NextInput returns).
  void Deliver(const Input& input);
  // Whether the dialog's key filter drops the key for the focused control
  // (front ends that list the keys that work). Nothing is pressed.
  bool DropsKey(int vk);

 protected:
  // Base: shows the members (UpdateData(false)) and returns true.
  virtual bool OnInitDialog();
  virtual void DoDataExchange(DataExchange& dx);
  // Base: returns false (the key goes on to the standard handling).
  virtual bool PreTranslateMessage(Message& msg);
  // Base: UpdateData(true), then EndDialog(IDOK) when it succeeded.
  virtual void OnOK();
  // Base: EndDialog(IDCANCEL).
  virtual void OnCancel();

  // Message map: the first entry for (id, notification) runs.
  void On(int id, Notify notify, std::function<void()> handler);
  template <class D>
  void On(int id, Notify notify, void (D::*handler)()) {
    On(id, notify, std::function<void()>([this, handler] { (static_cast<D*>(this)->*handler)(); }));
  }

 private:
  friend class DialogImpl;
  friend class Control;
  int idd_;
  std::unique_ptr<DialogImpl> impl_;
};

}  // namespace ui
