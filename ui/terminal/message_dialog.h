// A message box as a dialog of the terminal's own, run by the dialog layer
// like any other: its text, then its buttons centred below, the default one
// focused. Escape and the close box give the box's close answer; the first
// letter of "Ja", "Nein", "Wiederholen", "Ignorieren" and of "Abbrechen"
// (abort) presses that button, as the Windows box does.
#pragma once
#include "ui/dialog.h"
#include "ui/front_end.h"

namespace ui::terminal {

class MessageDialog : public Dialog {
 public:
  // Lays the box out for a screen `screenCols` wide and registers its
  // template; DoModal it in a ModuleScope of this library.
  MessageDialog(const MessageBoxRequest& request, int screenCols);

 protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(Message& msg) override;
  void OnCancel() override;

 private:
  MessageBoxRequest request_;
};

}  // namespace ui::terminal
