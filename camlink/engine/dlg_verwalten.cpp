#include "camlink/engine/dlg_verwalten.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "camlink/engine/addin_files.h"
#include "camlink/engine/addin_state.h"
#include "camlink/engine/block_lines.h"
#include "camlink/engine/dlg_datei_schreiben.h"
#include "camlink/engine/library_calls.h"
#include "camlink/engine/program_join.h"
#include "platform/diagnostic.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/text_file.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace camlink {
namespace {

constexpr int kMacroList = 19011;
constexpr int kContentList = 19013;
constexpr int kChosenList = 19017;
constexpr int kAddButton = 19010;
constexpr int kDeleteButton = 19019;
constexpr int kDeleteAllButton = 19020;
constexpr int kCombineButton = 19021;
constexpr int kPreviewButton = 19022;
constexpr int kUpButton = 19023;
constexpr int kDownButton = 19024;
constexpr int kEditorButton = 19026;

using enum ui::ControlKind;
constexpr ui::ControlTemplate kControls[] = {
    {19014, Static, 7, 7, 200, 8, "Makroliste"},
    {kMacroList, ListBox, 7, 17, 270, 110, "", ui::style::kVScroll},
    {19016, Static, 290, 7, 200, 8, "Auswahl"},
    {kChosenList, ListView, 290, 17, 250, 110},
    {kUpButton, PushButton, 547, 17, 20, 20, "Hoch", ui::style::kBitmap | ui::style::kDisabled},
    {kDownButton, PushButton, 547, 42, 20, 20, "Runter", ui::style::kBitmap | ui::style::kDisabled},
    {19015, Static, 7, 133, 200, 8, "Makroinhalt"},
    {kContentList, ListBox, 7, 143, 560, 100, "", ui::style::kVScroll},
    {kAddButton, PushButton, 7, 250, 60, 14, "\xDC" "bernehmen"},
    {kDeleteButton, PushButton, 72, 250, 60, 14, "Makro l\xF6schen", ui::style::kDisabled},
    {kDeleteAllButton, PushButton, 137, 250, 60, 14, "Alle l\xF6schen"},
    {kPreviewButton, PushButton, 202, 250, 60, 14, "Vorschau"},
    {kCombineButton, PushButton, 267, 250, 60, 14, "Zusammen"},
    {kEditorButton, PushButton, 332, 250, 60, 14, "Editor", ui::style::kDisabled},
    {ui::IDOK, DefPushButton, 507, 250, 60, 14, "Schliessen"},
};
constexpr ui::DialogTemplate kTemplates[] = {{kVerwaltenIdd, "Verwalten", 574, 272, kControls}};
// The arrows of the T Plus, Smart T, Matrix M and M Plus add-ins.
constexpr ui::BitmapResource kBitmaps[] = {
    {7001, "Pfeil hoch"},  {7000, "Pfeil runter"},  {19006, "Pfeil hoch"}, {19005, "Pfeil runter"},
    {12000, "Pfeil hoch"}, {12002, "Pfeil runter"}, {23001, "Pfeil hoch"}, {23000, "Pfeil runter"}};
ui::TemplateRegistration registration(kTemplates, kBitmaps);

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string WithoutTrailingBackslash(std::string path) {
  if (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

}  // namespace

std::vector<std::string> FindMacroFiles(const std::string& folder, const std::string& pattern, bool recurse) {
  std::vector<std::string> found;
  std::string base = WithoutTrailingBackslash(folder);
  std::error_code error;
  std::vector<std::pair<std::string, bool>> entries;  // name, is a folder
  for (const auto& entry : std::filesystem::directory_iterator(platform::MapPath(base), error)) {
    std::string name = entry.path().filename().string();
    if (!platform::WildcardMatch(pattern.empty() ? "*.*" : pattern, name)) continue;
    // No system path names a file whose name holds a backslash: its path
    // would lead to another file, which reading or deleting would reach.
    if (name.find('\\') != std::string::npos) continue;
    bool isFolder = entry.is_directory(error);
    // A link to a folder is neither listed nor searched: it may lead out of
    // the root, where deleting all would reach, or round in a loop.
    if (isFolder && entry.is_symlink(error)) continue;
    entries.emplace_back(name, isFolder);
  }
  // In name order, as the system's file search gives them.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                                        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
  });
  for (const auto& [name, isFolder] : entries) {
    std::string path = base + "\\" + name;
    if (!isFolder) {
      found.push_back(path);
    } else if (recurse) {
      std::vector<std::string> below = FindMacroFiles(path, pattern, recurse);
      found.insert(found.end(), below.begin(), below.end());
    }
  }
  return found;
}

DLG_Verwalten::DLG_Verwalten()
    : ui::Dialog(kVerwaltenIdd),
      m_macroList(this, kMacroList),
      m_contentList(this, kContentList),
      m_chosenList(this, kChosenList),
      m_upButton(this, kUpButton),
      m_downButton(this, kDownButton) {
  On(kMacroList, ui::Notify::SelChange, &DLG_Verwalten::OnSelchangeMacroList);
  On(kMacroList, ui::Notify::DoubleClick, &DLG_Verwalten::OnAddMacro);
  On(kAddButton, ui::Notify::Clicked, &DLG_Verwalten::OnAddMacro);
  On(kChosenList, ui::Notify::DoubleClick, &DLG_Verwalten::OnDblclkChosenList);
  On(kChosenList, ui::Notify::Clicked, &DLG_Verwalten::OnClickChosenList);
  On(kDeleteButton, ui::Notify::Clicked, &DLG_Verwalten::OnDeleteMacro);
  On(kDeleteAllButton, ui::Notify::Clicked, &DLG_Verwalten::OnDeleteAllMacros);
  On(kPreviewButton, ui::Notify::Clicked, &DLG_Verwalten::OnPreview);
  On(kCombineButton, ui::Notify::Clicked, &DLG_Verwalten::OnCombine);
  On(kEditorButton, ui::Notify::Clicked, &DLG_Verwalten::OnOpenEditor);
  On(kUpButton, ui::Notify::Clicked, &DLG_Verwalten::OnMoveUp);
  On(kDownButton, ui::Notify::Clicked, &DLG_Verwalten::OnMoveDown);
}

bool DLG_Verwalten::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  Start();
  return true;
}

void DLG_Verwalten::Start() {
  SetWindowText(Text(1136));
  const std::pair<int, int> labels[] = {{19014, 1137},          {19015, 1138},          {19016, 1139},
                                        {kAddButton, 1140},     {kDeleteButton, 1141},  {kDeleteAllButton, 1142},
                                        {kPreviewButton, 1143}, {kCombineButton, 1144}, {kEditorButton, 1145},
                                        {ui::IDOK, 1146},       {kUpButton, 1147},      {kDownButton, 1148}};
  for (auto [id, text] : labels) SetDlgItemText(id, Text(text));
  GetDlgItem(kDeleteButton).EnableWindow(false);
  GetDlgItem(kCombineButton).EnableWindow(true);
  GetDlgItem(kEditorButton).EnableWindow(platform::Exists(Profile().editorProgramTested));
  m_upButton.SetBitmap(Profile().upBitmap);
  m_downButton.SetBitmap(Profile().downBitmap);
  FillMacroList();
  UpdateData(false);
}

void DLG_Verwalten::FillMacroList() {
  const std::string folder = Profile().macroFolder;
  if (folder.empty()) return;
  std::vector<std::string> paths = FindMacroFiles(folder, std::string("*.") + Profile().macroExtension, true);
  m_macroList.ResetContent();
  for (const std::string& path : paths) m_macroList.AddString(path);
}

void DLG_Verwalten::ShowMacroContent(const std::string& path) {
  std::optional<std::vector<std::string>> lines = ReadAddInLines(path, platform::FileKind::kBlockText);
  if (!lines) return;
  m_contentList.ResetContent();
  for (const std::string& line : *lines) m_contentList.AddString(std::string_view(line).substr(0, kTextColumns));
  UpdateData(false);
}

std::vector<std::string> DLG_Verwalten::ChosenMacros() const {
  std::vector<std::string> chosen;
  for (int i = 0; i < m_chosenList.GetItemCount(); ++i) chosen.push_back(m_chosenList.GetItemText(i));
  return chosen;
}

void DLG_Verwalten::OnSelchangeMacroList() {
  GetDlgItem(kDeleteButton).EnableWindow(true);
  int row = m_macroList.GetCurSel();
  if (row < 0) return;
  State().selectedMacroPath = m_macroList.GetText(row);
  ShowMacroContent(State().selectedMacroPath);
  m_macroList.SetCurSel(row);
}

void DLG_Verwalten::OnAddMacro() {
  const std::string& path = State().selectedMacroPath;
  if (path.empty()) return;
  std::vector<std::string> chosen = ChosenMacros();
  if (std::find(chosen.begin(), chosen.end(), path) != chosen.end()) return;
  m_chosenList.InsertItem(m_chosenList.GetItemCount(), path);
}

void DLG_Verwalten::OnDblclkChosenList() {
  int item = m_chosenList.HitTestClick();
  if (item >= 0) m_chosenList.DeleteItem(item);
  m_upButton.EnableWindow(false);
  m_downButton.EnableWindow(false);
}

void DLG_Verwalten::OnClickChosenList() {
  int item = m_chosenList.HitTestClick();
  State().chosenMacro = item >= 0 ? m_chosenList.GetItemText(item) : std::string();
  if (State().chosenMacro.empty()) return;
  m_upButton.EnableWindow(item != 0);
  m_downButton.EnableWindow(item != m_chosenList.GetItemCount() - 1);
}

// One press moves the clicked entry by one place; the user clicks it again
// to move it further.
void DLG_Verwalten::Move(int by) {
  std::vector<std::string> chosen = ChosenMacros();
  auto it = std::find(chosen.begin(), chosen.end(), State().chosenMacro);
  if (it != chosen.end()) {
    std::ptrdiff_t at = it - chosen.begin(), to = at + by;
    if (to >= 0 && to < static_cast<std::ptrdiff_t>(chosen.size()))
      std::swap(chosen[static_cast<std::size_t>(at)], chosen[static_cast<std::size_t>(to)]);
    State().chosenMacro.clear();
  }
  m_chosenList.DeleteAllItems();
  for (const std::string& path : chosen) m_chosenList.InsertItem(m_chosenList.GetItemCount(), path);
  m_upButton.EnableWindow(false);
  m_downButton.EnableWindow(false);
}

// A macro folder linked out of the root keeps its files: the manager deletes
// only inside the root.
namespace {
void DeleteMacro(const std::string& path) {
  if (platform::LiesInRoot(path)) platform::DeleteFile(path);
}
}  // namespace

void DLG_Verwalten::OnDeleteMacro() {
  DeleteMacro(State().selectedMacroPath);
  Start();
  m_contentList.ResetContent();
}

void DLG_Verwalten::OnDeleteAllMacros() {
  for (int i = 0; i < m_macroList.GetCount(); ++i) DeleteMacro(m_macroList.GetText(i));
  Start();
  m_contentList.ResetContent();
}

void DLG_Verwalten::OnPreview() {
  m_contentList.ResetContent();
  std::optional<std::vector<std::string>> program = JoinProgram(ChosenMacros());
  if (!program) return;
  for (const std::string& line : *program) m_contentList.AddString(std::string_view(line).substr(0, kTextColumns));
}

void DLG_Verwalten::OnCombine() {
  AddInState& state = State();
  state.programText.clear();
  std::optional<std::vector<std::string>> program = JoinProgram(ChosenMacros());
  if (!program) return;
  for (const std::string& line : *program) state.programText += line + "\n";
  DLG_DateiSchreiben output;
  output.m_format = 0;
  if (output.DoModal() != ui::IDOK) return;
  state.outputPath = output.m_outputPath;
  unsigned long failures = platform::FailuresReported();
  if (!CallEncoder(state.programText, Profile().programName, state.outputPath)) return;
  // An encoder can say that it wrote no program file only on the diagnostics
  // channel; the converter would then take the previous file of that name
  // for this program, and delete it.
  if (platform::FailuresReported() != failures) return;
  if (!CallConverter(static_cast<std::size_t>(output.m_format), state.outputPath)) return;
  EndDialog(ui::IDOK);
}

void DLG_Verwalten::OnOpenEditor() {
  std::optional<std::vector<std::string>> program = JoinProgram(ChosenMacros());
  if (!program) return;
  const AddInProfile& profile = Profile();
  std::string text;
  for (const std::string& line : *program) text += line + "\n";
  // The editor program is not started on an old or missing file.
  if (!WriteAddInText(profile.editorTempFile, text)) return;
  // The program opens the file by its host path; the quotes of the Windows
  // command line only made the path one argument.
  platform::StartProgram(profile.editorProgramStarted, {platform::MapPath(profile.editorTempFile)});
  EndDialog(ui::IDOK);
}

}  // namespace camlink
