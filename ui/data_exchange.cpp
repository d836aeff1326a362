#include "ui/data_exchange.h"

#include <charconv>
#include <limits>

#include "platform/columns.h"
#include "platform/numbers.h"
#include "ui/dialog.h"
#include "ui/dialog_impl.h"
#include "ui/message_box.h"

namespace ui {

namespace {

const char kWholeNumberMessage[] = "Bitte eine ganze Zahl eingeben.";
const char kNumberMessage[] = "Bitte eine Zahl eingeben.";

bool ParseWhole(std::string_view text, int& value) {
  text = platform::Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseNumber(std::string_view text, double& value) {
  platform::ScannedNumber n = platform::ScanNumber(text);
  if (!n.found() || !platform::Trim(text.substr(n.length)).empty()) return false;
  value = n.value;
  return true;
}

std::string ShowNumber(double value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

void DataExchange::Fail(int id, std::string_view message) {
  if (failed_) return;
  failed_ = true;
  MessageBox(message, {}, MB_OK, MB_ICONEXCLAMATION);
  dialog_.GotoDlgCtrl(id);
}

void DDX_Text(DataExchange& dx, int id, std::string& value) {
  if (dx.failed()) return;
  if (dx.m_bSaveAndValidate) value = dx.dialog().GetDlgItemText(id);
  else dx.dialog().SetDlgItemText(id, value);
}

void DDX_Text(DataExchange& dx, int id, int& value) {
  if (dx.failed()) return;
  if (!dx.m_bSaveAndValidate) {
    dx.dialog().SetDlgItemText(id, std::to_string(value));
    return;
  }
  int read = 0;
  if (ParseWhole(dx.dialog().GetDlgItemText(id), read)) value = read;
  else dx.Fail(id, kWholeNumberMessage);
}

void DDX_Text(DataExchange& dx, int id, double& value) {
  if (dx.failed()) return;
  if (!dx.m_bSaveAndValidate) {
    dx.dialog().SetDlgItemText(id, ShowNumber(value));
    return;
  }
  double read = 0;
  if (ParseNumber(dx.dialog().GetDlgItemText(id), read)) value = read;
  else dx.Fail(id, kNumberMessage);
}

void DDX_CBIndex(DataExchange& dx, int id, int& index) { DDX_LBIndex(dx, id, index); }

void DDX_LBIndex(DataExchange& dx, int id, int& index) {
  if (dx.failed()) return;
  ListBox list(&dx.dialog(), id);
  if (dx.m_bSaveAndValidate) index = list.GetCurSel();
  else list.SetCurSel(index);
}

void DDX_Radio(DataExchange& dx, int firstId, int& index) {
  if (dx.failed()) return;
  DialogImpl& d = DialogImpl::Of(dx.dialog());
  if (d.Require(firstId, "DDX_Radio") == nullptr) return;
  int first = d.IndexOf(firstId);
  auto& controls = d.controls();
  if (dx.m_bSaveAndValidate) index = -1;
  int k = 0;
  for (int i = first; i < static_cast<int>(controls.size()); ++i, ++k) {
    ControlState& c = controls[i];
    if (c.kind != ControlKind::RadioButton || (i > first && (c.style & style::kGroup) != 0)) break;
    if (dx.m_bSaveAndValidate) {
      if (c.check == BST_CHECKED && index < 0) index = k;
    } else {
      d.SetCheck(c, k == index ? BST_CHECKED : BST_UNCHECKED);
    }
  }
}

void DDX_Check(DataExchange& dx, int id, int& check) {
  if (dx.failed()) return;
  Button button(&dx.dialog(), id);
  if (dx.m_bSaveAndValidate) check = button.GetCheck();
  else button.SetCheck(check);
}

void DDX_Check(DataExchange& dx, int id, bool& checked) {
  int check = checked ? BST_CHECKED : BST_UNCHECKED;
  DDX_Check(dx, id, check);
  checked = check == BST_CHECKED;
}

void DDX_Control(DataExchange& dx, int id, Control& control) {
  if (DialogImpl::Of(dx.dialog()).Require(id, "DDX_Control") == nullptr) return;
  control = Control(&dx.dialog(), id);
}

}  // namespace ui
