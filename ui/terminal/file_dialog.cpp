#include "ui/terminal/file_dialog.h"

#include <algorithm>

#include "platform/files.h"
#include "ui/file_answer.h"
#include "ui/message_box.h"
#include "ui/terminal/own_template.h"
#include "ui/terminal/own_texts.h"

namespace ui::terminal {

namespace {

enum : int { kFolderLabel = 100, kFolder, kList, kNameLabel, kName, kTypeLabel, kType };
static_assert(kList == kFileListId && kType == kFileTypeId);
constexpr int kLabelWidth = 11;
constexpr int kButtonWidth = 13;
constexpr char kParentRow[] = "[..]";

std::string Trimmed(std::string text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

FileDialogBox::FileDialogBox(const FileDialogRequest& request, int screenCols, int screenRows)
    : Dialog(kFileDialogIdd), request_(request), folder_(FolderPath(request.initialFolder)) {
  if (request_.filters.empty()) request_.filters.push_back({texts::kAllFiles, "*.*"});
  bool open = request.kind == FileDialogKind::Open;
  int cols = std::clamp(screenCols - 4, 44, 80);
  int listRows = std::clamp(screenRows - 13, 3, 14);
  int field = cols - 4 - kLabelWidth - 1;
  folderWidth_ = field;
  int row = 1;

  OwnTemplate t(kFileDialogIdd, open ? texts::kOpenCaption : texts::kSaveCaption);
  t.Add(kFolderLabel, ControlKind::Static, 2, row, kLabelWidth, 1, texts::kFolder);
  t.Add(kFolder, ControlKind::Static, 3 + kLabelWidth, row, field, 1, "");
  row += 2;
  t.Add(kList, ControlKind::ListBox, 2, row, cols - 4, listRows + 2, "", style::kVScroll);
  row += listRows + 3;
  t.Add(kNameLabel, ControlKind::Static, 2, row, kLabelWidth, 1, texts::kFileName);
  t.Add(kName, ControlKind::Edit, 3 + kLabelWidth, row, field, 1, request.fileName);
  row += 1;
  t.Add(kTypeLabel, ControlKind::Static, 2, row, kLabelWidth, 1, texts::kFileType);
  t.Add(kType, ControlKind::ComboBox, 3 + kLabelWidth, row, field,
        std::min(4, static_cast<int>(request_.filters.size())), "", style::kDropList);
  row += 2;
  t.Add(IDOK, ControlKind::DefPushButton, cols - 4 - 2 * kButtonWidth, row, kButtonWidth, 1,
        open ? texts::kOpenButton : texts::kSaveButton);
  t.Add(IDCANCEL, ControlKind::PushButton, cols - 2 - kButtonWidth, row, kButtonWidth, 1, texts::kCancel);
  t.Register(cols, row + 2);

  On(kList, Notify::SelChange, &FileDialogBox::OnSelChangeList);
  On(kList, Notify::DoubleClick, &FileDialogBox::OnDoubleClickList);
  On(kType, Notify::SelChange, &FileDialogBox::Fill);
}

bool FileDialogBox::OnInitDialog() {
  Dialog::OnInitDialog();
  ComboBox type(this, kType);
  for (const FileFilter& f : request_.filters) type.AddString(f.description);
  type.SetCurSel(0);
  SetDlgItemText(kName, request_.fileName);
  Fill();
  GotoDlgCtrl(kName);
  return false;
}

void FileDialogBox::Fill() {
  int type = ComboBox(this, kType).GetCurSel();
  const std::string& patterns = request_.filters[std::max(0, type)].pattern;
  entries_ = ListFolder(folder_, patterns);
  hasParentRow_ = ParentFolder(folder_) != folder_;
  ListBox list(this, kList);
  list.ResetContent();
  if (hasParentRow_) list.AddString(kParentRow);
  for (const FolderEntry& e : entries_) list.AddString(e.folder ? "[" + e.name + "]" : e.name);
  // The end of a long folder path is what tells where one is.
  std::string shown = folder_;
  if (static_cast<int>(shown.size()) > folderWidth_ && folderWidth_ > 3)
    shown = "..." + shown.substr(shown.size() - (folderWidth_ - 3));
  SetDlgItemText(kFolder, shown);
}

void FileDialogBox::Open(const std::string& folder) {
  folder_ = FolderPath(folder);
  Fill();
}

const FolderEntry* FileDialogBox::Selected() const {
  int sel = ListBox(const_cast<FileDialogBox*>(this), kList).GetCurSel();
  int index = sel - (hasParentRow_ ? 1 : 0);
  if (sel < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  static const FolderEntry kParent{"..", true};
  return index < 0 ? &kParent : &entries_[index];
}

void FileDialogBox::Take(const std::string& name) {
  if (name == "..") {
    Open(ParentFolder(folder_));
    return;
  }
  // A name that leads to a folder opens it ("sub", ".", "sub\.."); only a
  // name for a file is the dialog's answer.
  if (name.find_first_not_of(' ') != std::string::npos) {
    std::string path = ResolveDialogPath(folder_, name);
    if (platform::IsFolder(path)) {
      Open(path);
      SetDlgItemText(kName, "");
      return;
    }
  }
  std::string why;
  std::optional<std::string> answer = FileDialogAnswer(folder_, name, &why);
  if (!answer) {
    MessageBox(name + ": " + why);
    return;
  }
  chosen_ = *answer;
  EndDialog(IDOK);
}

void FileDialogBox::OnSelChangeList() {
  const FolderEntry* e = Selected();
  if (e != nullptr && !e->folder) SetDlgItemText(kName, e->name);
}

void FileDialogBox::OnDoubleClickList() {
  if (const FolderEntry* e = Selected()) Take(e->name);
}

void FileDialogBox::OnOK() {
  const FolderEntry* e = Selected();
  if (GetFocusId() == kList && e != nullptr && e->folder) {
    Take(e->name);
    return;
  }
  std::string name = Trimmed(GetDlgItemText(kName));
  if (!name.empty()) Take(name);
}

}  // namespace ui::terminal
