// The import picker: a machine from the machine list, and the copy of its
// tool data or material file into the editor's folders.
#include "editor/core/editor_state.h"
#include "editor/core/pickers.h"
#include "platform/diagnostic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "ui/data_exchange.h"
#include "ui/module.h"

namespace editor {
namespace {

using enum ui::ControlKind;
constexpr ui::ControlTemplate kControls[] = {
    {21007, ListBox, 15, 15, 90, 55, "", ui::style::kSort | ui::style::kVScroll},
    {ui::IDOK, DefPushButton, 120, 15, 50, 14, "OK"},
    {ui::IDCANCEL, PushButton, 120, 40, 50, 14, "Cancel"},
    {21006, Edit, 8, 80, 170, 13, "", ui::style::kReadOnly},
};
constexpr ui::DialogTemplate kTemplates[] = {{11002, "Import", 185, 100, kControls}};
ui::TemplateRegistration registration(kTemplates);

}  // namespace

DLG_Import::DLG_Import() : ui::Dialog(11002) {
  On(21007, ui::Notify::SelChange, [this] { OnSelchangeMachineList(); });
}

void DLG_Import::DoDataExchange(ui::DataExchange& dx) {
  ui::DDX_Text(dx, 21006, m_path);
  ui::DDX_Control(dx, 21007, m_machineList);
}

bool DLG_Import::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  SetWindowText(Text(Frame().textIds.importCaption));
  LoadMachineList();
  return true;
}

void DLG_Import::LoadMachineList() {
  const EditorFrame& frame = Frame();
  g_importFileName = std::string(m_kind == "WKZ" ? frame.toolImportName
                                 : m_kind == "MAT" ? frame.materialImportName
                                                   : frame.otherImportName);
  if (std::optional<std::vector<std::string>> lines = platform::ReadTextLines(frame.machineListFile)) {
    g_machines = ParseMachineList(*lines, frame.machineListLimit);
    if (g_machines.full)
      platform::Diagnostic("machine list " + platform::MapPath(frame.machineListFile) + " holds more than " +
                           std::to_string(frame.machineListLimit) + " machines; the rest are not listed");
    for (const std::string& name : g_machines.listed) m_machineList.AddString(name);
  }
  // With no machine listed m_path stays empty, and OK says there is no file.
  if (m_machineList.GetCount() > 0) {
    m_machineList.SetCurSel(0);
    OnSelchangeMachineList();
  }
}

void DLG_Import::OnSelchangeMachineList() {
  int sel = m_machineList.GetCurSel();
  if (sel < 0) return;
  std::optional<std::string> folder =
      MachineFolder(g_machines, m_machineList.GetText(sel), static_cast<std::size_t>(m_machineList.GetCount()));
  if (folder) m_path = *folder + g_importFileName;
  UpdateData(false);
}

void DLG_Import::OnOK() {
  if (m_kind == "WKZ") CopyToolData();
  if (m_kind == "MAT") CopyMaterialData();
  ui::Dialog::OnOK();
}

void DLG_Import::CopyToolData() { CopyData(Frame().toolDataFile, Frame().textIds.noToolData); }

void DLG_Import::CopyMaterialData() { CopyData(Frame().materialImportFile, Frame().textIds.noMaterialData); }

void DLG_Import::CopyData(std::string_view target, int missingText) {
  if (m_path.empty() || !platform::Exists(m_path) || platform::IsFolder(m_path)) {
    EditorMessage(missingText);
    return;
  }
  if (!platform::CopyFile(m_path, target, true)) EditorMessage(Frame().textIds.cannotWrite);
}

}  // namespace editor
