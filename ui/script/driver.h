// The script front end: drives dialogs from a list of steps queued in
// advance, from C++ tests or from a script file (docs/ui-script.md).
//
//   ui::script::Driver d;   // installed as the front end while it lives
//   d.Expect(3000).Select(3000, 2)
//    .Expect(3036).SetText(3013, "12").Ok()
//    .Expect(3000).Ok();
//   std::string out = CallExport(...);
//   EXPECT_TRUE(d.Finished()) << d.Report();
//
// Steps run in order, each when the code under test asks for input: an
// action becomes the user's input to the dialog on top; Expect waits for a
// dialog (the one on top must have that IDD); MessageBox and File answer the
// message box or file dialog shown at that point; Expect... steps read the
// dialog on top; Do runs a callback on it.
//
// Every dialog that opens must be met by Expect before the next action. A step
// that does not fit what is on screen is an error ("step 4: expected dialog
// 3036, dialog 3000 is open"; script files say "line 7"); after the first
// error, and when the steps run out while a dialog is open, every open modal
// is aborted (DoModal returns IDCANCEL, message boxes get their close answer)
// and the run fails: nothing waits for input that will not come.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/front_end.h"

namespace ui::script {

// The dialog on top, for Do steps: reads, and actions handled at once.
class Screen {
 public:
  explicit Screen(Dialog& dialog) : dialog_(dialog) {}
  Dialog& dialog() const { return dialog_; }
  int Idd() const { return dialog_.GetIdd(); }
  std::string Caption() const { return dialog_.GetWindowText(); }
  // Window text (edit text, combo edit part, captions); "" for an unknown id.
  std::string Text(int id) const;
  bool Enabled(int id) const;
  bool Visible(int id) const;
  bool Checked(int id) const;
  int Selection(int id) const;
  int Count(int id) const;
  std::string Row(int id, int row) const;
  int Focus() const { return dialog_.GetFocusId(); }
  // The user's input, handled before the call returns.
  void Deliver(const Input& input) { dialog_.Deliver(input); }

 private:
  Dialog& dialog_;
};

class Driver : public FrontEnd {
 public:
  Driver();
  ~Driver() override;
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Dialog steps.
  Driver& Expect(int idd);
  Driver& Focus(int id);
  Driver& Click(int id);
  // A row of a list box, list view or combo box (-1 on a list view: beside
  // the entries).
  Driver& ClickRow(int id, int row);
  Driver& DoubleClick(int id, int row = -1);
  // Chooses an entry of a combo box, list box or list view as a user would
  // (clicks its row); by text: the first entry equal to it.
  Driver& Select(int id, int index);
  Driver& Select(int id, std::string_view text);
  // Clicks a check box or radio button unless it already shows the state.
  Driver& Check(int id, bool checked = true);
  // Types the text key by key into the control, which first gets the focus
  // (as by Tab, so an edit box's text is selected and replaced) unless it has
  // it. id 0: the focused control.
  Driver& Type(int id, std::string_view text);
  // One key-down. id 0: the focused control.
  Driver& Key(int id, int vk, bool shift = false);
  // Selects all the text of the edit box with the mouse and types the new
  // text (Delete for an empty one). The dialog's key filter applies.
  Driver& SetText(int id, std::string_view text);
  // Clicks OK (button 1).
  Driver& Ok();
  // The close box: the command IDCANCEL.
  Driver& Cancel();

  // Reads of the dialog on top; a mismatch is an error of the run.
  Driver& ExpectCaption(std::string_view caption);
  Driver& ExpectText(int id, std::string_view text);
  Driver& ExpectEnabled(int id, bool enabled = true);
  Driver& ExpectVisible(int id, bool visible = true);
  Driver& ExpectChecked(int id, bool checked = true);
  Driver& ExpectFocus(int id);
  Driver& ExpectSelection(int id, int index);
  Driver& ExpectCount(int id, int count);
  Driver& ExpectRow(int id, int row, std::string_view text);
  Driver& Do(std::function<void(Screen&)> callback);

  // Answers. The message box text is checked when given.
  Driver& MessageBox(int button, std::optional<std::string> text = std::nullopt);
  // A path, or a bare name that goes into the dialog's initial folder.
  Driver& File(std::string_view path);
  Driver& FileCancel();

  // Appends the steps of a script file (docs/ui-script.md). False, with the
  // errors ("line 3: ...") in Errors(), when it does not parse.
  bool Load(std::string_view scriptText);

  // True when every step ran, nothing failed and no dialog is left open.
  bool Finished() const;
  // Errors, one per line, with the steps never reached; "" when Finished().
  // CP1252, like every text of the layer.
  std::string Report() const;
  const std::vector<std::string>& Errors() const;
  // "dialog 3000 \"Baustein\"", "message \"...\"", "file save \"C:\\ORV\\\" \"Welle\"";
  // CP1252, in the order shown.
  const std::vector<std::string>& Transcript() const;
  // The texts of the message boxes shown, and the file dialogs asked for.
  const std::vector<std::string>& Messages() const;
  const std::vector<FileDialogRequest>& FileRequests() const;

  // FrontEnd
  void DialogOpened(Dialog& dialog) override;
  void DialogClosed(Dialog& dialog, int result) override;
  Input NextInput(Dialog& dialog) override;
  int MessageBox(const MessageBoxRequest& request) override;
  std::optional<std::string> FileDialog(const FileDialogRequest& request) override;

  struct State;

 private:
  std::unique_ptr<State> state_;
  ScopedFrontEnd installed_;
};

}  // namespace ui::script
