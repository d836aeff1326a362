#include "camlink/engine/dlg_datei_schreiben.h"

#include <optional>

#include "camlink/engine/addin_files.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "ui/data_exchange.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace camlink {
namespace {

constexpr int kMachineList = 19013;
constexpr int kProgramNumber = 19027;
constexpr int kFolder = 19029;
constexpr int kFormatMzk = 15000;
constexpr int kFormatMad = 15001;

using enum ui::ControlKind;
// With the format group of the add-ins that convert the program file.
constexpr ui::ControlTemplate kControls[] = {
    {19012, Static, 7, 7, 120, 8, "Maschine"},
    {kMachineList, ListBox, 7, 17, 120, 80, "", ui::style::kVScroll},
    {19026, Static, 135, 7, 120, 8, "Programmnummer"},
    {kProgramNumber, Edit, 135, 17, 120, 12},
    {19028, Static, 135, 35, 120, 8, "Verzeichnis"},
    {kFolder, Edit, 135, 45, 120, 12, "", ui::style::kDisabled},
    {ui::IDOK, DefPushButton, 150, 105, 50, 14, "OK"},
    {ui::IDCANCEL, PushButton, 205, 105, 50, 14, "Cancel"},
    {19030, GroupBox, 135, 62, 120, 36, "Format"},
    {kFormatMzk, RadioButton, 141, 72, 100, 10, "Cimco (MZK)", ui::style::kGroup},
    {kFormatMad, RadioButton, 141, 84, 100, 10, "WR (MAD)"},
};
constexpr std::size_t kPlainControls = 8;
constexpr ui::DialogTemplate kTemplates[] = {{kDateiSchreibenIdd, "Zielpfad", 262, 126, kControls}};
constexpr ui::DialogTemplate kPlainTemplates[] = {
    {kDateiSchreibenIdd, "Zielpfad", 262, 126, std::span(kControls).first(kPlainControls)}};
ui::TemplateRegistration registration(kTemplates);

constexpr int kTextCaption = 1126;
constexpr const char* kMissingFolder =
    "Das in der Konfigurationsdatei %s angegebene Verzeichnis %s existiert nicht! Abbruch!";

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

void RegisterOutputDialog(bool withFormats) {
  ui::RegisterTemplates(ui::ThisModule(), withFormats ? std::span(kTemplates) : std::span(kPlainTemplates));
}

bool IsPlainName(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!IsNameCharacter(c)) return false;
  return true;
}

std::vector<Machine> ReadMachineList(const std::vector<std::string>& lines, std::vector<std::string>* shown) {
  platform::MachineList list = platform::ParseMachineList(lines);
  if (shown != nullptr) *shown = std::move(list.listed);
  return std::move(list.machines);
}

DLG_DateiSchreiben::DLG_DateiSchreiben() : ui::Dialog(kDateiSchreibenIdd), m_machineList(this, kMachineList) {
  On(kMachineList, ui::Notify::SelChange, &DLG_DateiSchreiben::OnSelchangeMachineList);
}

void DLG_DateiSchreiben::DoDataExchange(ui::DataExchange& dx) {
  ui::DDX_Text(dx, kProgramNumber, m_programNumber);
  ui::DDX_Text(dx, kFolder, m_folder);
  if (!Profile().converters.empty()) ui::DDX_Radio(dx, kFormatMzk, m_format);
}

bool DLG_DateiSchreiben::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  SetWindowText(Text(kTextCaption));
  LoadMachineList();
  return true;
}

void DLG_DateiSchreiben::LoadMachineList() {
  AddInState& state = State();
  state.programExtension = Profile().programExtension;
  // Each reading starts an empty table: a machine of an earlier reading
  // never gives its folder to a name of this one.
  state.machines.clear();
  if (std::optional<std::vector<std::string>> lines = ReadAddInLines(Profile().machineListFile, platform::FileKind::kConfiguration)) {
    std::vector<std::string> shown;
    state.machines = ReadMachineList(*lines, &shown);
    for (const std::string& name : shown) m_machineList.AddString(name);
  }
  m_machineList.SetCurSel(0);
  if (m_machineList.GetCount() > 0) m_folder = FolderOf(m_machineList.GetText(0));
  m_programNumber = Profile().programNumberPreset;
  UpdateData(false);
}

// The last machine of the name wins.
std::string DLG_DateiSchreiben::FolderOf(const std::string& name) const {
  std::string folder = m_folder;
  for (const Machine& machine : State().machines)
    if (machine.name == name) folder = machine.folder;
  return folder;
}

void DLG_DateiSchreiben::OnSelchangeMachineList() {
  int row = m_machineList.GetCurSel();
  if (row >= 0) m_folder = FolderOf(m_machineList.GetText(row));
  UpdateData(false);
}

void DLG_DateiSchreiben::OnOK() {
  if (!UpdateData(true)) return;
  m_programNumber = UpperAscii(m_programNumber);
  if (!IsPlainName(m_programNumber)) {
    ui::MessageBox(platform::FormatText(Text(kTextBadProgramNumber), {m_programNumber}));
    return;
  }
  m_outputPath = m_folder + m_programNumber + State().programExtension;
  if (!platform::IsFolder(m_folder)) {
    int text = Profile().missingFolderText;
    ui::MessageBox(platform::FormatText(text != 0 ? Text(text) : std::string(kMissingFolder),
                                        {Profile().machineListFile, m_folder}));
    EndDialog(ui::IDCANCEL);
    return;
  }
  EndDialog(ui::IDOK);
}

}  // namespace camlink
