#include "ui/terminal/message_dialog.h"

#include <algorithm>
#include <string>

#include "ui/terminal/cell_layout.h"
#include "ui/terminal/own_template.h"
#include "ui/terminal/own_texts.h"

namespace ui::terminal {

namespace {

constexpr int kTextId = 100;
constexpr int kMinButtonWidth = 10;
constexpr int kButtonGap = 2;
constexpr int kMargin = 2;

struct ButtonText {
  int id;
  const char* text;
  char mnemonic;  // 0 none
};
constexpr ButtonText kButtons[] = {
    {IDOK, texts::kOk, 0},           {IDCANCEL, texts::kCancel, 0}, {IDABORT, texts::kAbort, 'A'},
    {IDRETRY, texts::kRetry, 'W'},   {IDIGNORE, texts::kIgnore, 'I'}, {IDYES, texts::kYes, 'J'},
    {IDNO, texts::kNo, 'N'},
};

const ButtonText& TextOf(int id) {
  for (const ButtonText& b : kButtons)
    if (b.id == id) return b;
  return kButtons[0];
}

int ButtonWidth(int id) { return std::max(kMinButtonWidth, static_cast<int>(std::string(TextOf(id).text).size()) + 4); }

}  // namespace

MessageDialog::MessageDialog(const MessageBoxRequest& request, int screenCols)
    : Dialog(kMessageBoxIdd), request_(request) {
  int maxWidth = std::clamp(screenCols - 4 - 2 * kMargin, 20, 100);
  std::vector<std::string> lines = WrapText(request.text, maxWidth);
  int textWidth = 1;
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    textWidth = std::max(textWidth, static_cast<int>(lines[i].size()));
    if (i > 0) text += '\n';
    text += lines[i];
  }
  std::vector<int> buttons = request.Buttons();
  int buttonsWidth = -kButtonGap;
  for (int id : buttons) buttonsWidth += ButtonWidth(id) + kButtonGap;
  int cols = std::max({textWidth, buttonsWidth, static_cast<int>(request.caption.size()) + 6}) + 2 * kMargin;
  int height = static_cast<int>(lines.size());
  int rows = height + 4;

  OwnTemplate t(kMessageBoxIdd, request.caption);
  t.Add(kTextId, ControlKind::Static, kMargin, 1, textWidth, height, text);
  int col = (cols - buttonsWidth) / 2;
  int defaultButton = request.DefaultButton();
  for (int id : buttons) {
    t.Add(id, id == defaultButton ? ControlKind::DefPushButton : ControlKind::PushButton, col, height + 2,
          ButtonWidth(id), 1, TextOf(id).text);
    col += ButtonWidth(id) + kButtonGap;
    On(id, Notify::Clicked, [this, id] { EndDialog(id); });
  }
  t.Register(cols, rows);
}

bool MessageDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  GotoDlgCtrl(request_.DefaultButton());
  return false;
}

bool MessageDialog::PreTranslateMessage(Message& msg) {
  for (int id : request_.Buttons()) {
    char mnemonic = TextOf(id).mnemonic;
    if (mnemonic != 0 && msg.wParam == mnemonic) {
      msg.command = id;
      return true;
    }
  }
  return false;
}

void MessageDialog::OnCancel() { EndDialog(request_.CloseAnswer()); }

}  // namespace ui::terminal
