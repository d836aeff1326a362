// The block editors of Smart T, Matrix M and M Plus, as their add-ins call
// them (the `...Zava` export): a dialog of the block's lines in which a line's
// text can be changed. OK returns the block with the change, any other end
// (and no front end) the input unchanged.
#include <string>
#include <vector>

#include "orv/abi.h"
#include "platform/text_file.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "ui/module.h"

namespace {

enum : int { kLines = 101, kText = 102 };
constexpr std::size_t kTextColumns = 131, kLineLength = 135;

constexpr ui::ControlTemplate kControls[] = {
    {kLines, ui::ControlKind::ListBox, 7, 7, 560, 150, "", ui::style::kVScroll},
    {kText, ui::ControlKind::Edit, 7, 162, 560, 12},
    {ui::IDOK, ui::ControlKind::DefPushButton, 462, 180, 50, 14, "OK"},
    {ui::IDCANCEL, ui::ControlKind::PushButton, 517, 180, 50, 14, "Abbruch"},
};
constexpr ui::DialogTemplate kTemplates[] = {{100, "Baustein", 574, 200, kControls}};
ui::TemplateRegistration registration(kTemplates);

class DLG_Baustein : public ui::Dialog {
 public:
  explicit DLG_Baustein(std::vector<std::string> lines) : Dialog(100), m_lines(std::move(lines)) {
    On(kLines, ui::Notify::SelChange, &DLG_Baustein::OnSelchangeLines);
  }
  std::vector<std::string> m_lines;

 protected:
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    list_ = ui::ListBox(this, kLines);
    text_ = ui::Edit(this, kText);
    for (const std::string& line : m_lines) list_.AddString(line);
    // An edit never makes a line longer than its text columns.
    text_.SetLimitText(static_cast<int>(kTextColumns));
    text_.EnableWindow(false);
    return true;
  }
  void OnOK() override {
    Keep();
    EndDialog(ui::IDOK);
  }

 private:
  // Only lines of the program line form can be edited; others pass through.
  bool Editable(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_lines.size() && m_lines[row].size() == kLineLength;
  }
  void Keep() {
    if (!Editable(row_)) return;
    std::string text = text_.GetWindowText().substr(0, kTextColumns);
    text.resize(kTextColumns, ' ');
    m_lines[row_] = text + m_lines[row_].substr(kTextColumns);
  }
  void OnSelchangeLines() {
    Keep();
    row_ = list_.GetCurSel();
    text_.EnableWindow(Editable(row_));
    text_.SetWindowText(Editable(row_) ? m_lines[row_].substr(0, kTextColumns) : "");
  }

  ui::ListBox list_;
  ui::Edit text_;
  int row_ = -1;
};

}  // namespace

ORV_EXPORT char* STANDIN_EDIT_EXPORT(const char* blockText) {
  ui::ModuleScope scope;
  std::string input(orv::ArgumentString(blockText));
  DLG_Baustein dialog(platform::SplitTextLines(input));
  if (dialog.DoModal() != ui::IDOK) return orv::NewResultString(input);
  std::string out;
  for (const std::string& line : dialog.m_lines) out += line + "\n";
  if (!input.empty() && input.back() != '\n' && !out.empty()) out.pop_back();
  return orv::NewResultString(out);
}
