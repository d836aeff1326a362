// The import picker: a machine from the machine list, and the copy of its
// tool data or material file into the editor's folders.
#include "editor/core/editor_state.h"
#include "editor/core/frame_form.h"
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

ui::DialogTemplate BuildForm(const EditorFrame& frame, std::vector<ui::ControlTemplate>& controls) {
  const ImportResource& r = frame.dialogs.import;
  unsigned order = r.sortedList ? ui::style::kSort : 0u;
  controls = {
      {r.machineList, ListBox, 15, 15, 90, 55, "", order | ui::style::kVScroll},
      {ui::IDOK, DefPushButton, 120, 15, 50, 14, "OK"},
      {ui::IDCANCEL, PushButton, 120, 40, 50, 14, "Cancel"},
      {r.path, Edit, 8, 80, 170, 13, "", ui::style::kReadOnly},
  };
  return {r.idd, "Import", 185, 100, controls};
}
FrameForm form(BuildForm);

}  // namespace

DLG_Import::DLG_Import() : ui::Dialog(Frame().dialogs.import.idd), res_(Frame().dialogs.import) {
  form.Register();
  On(res_.machineList, ui::Notify::SelChange, [this] { OnSelchangeMachineList(); });
}

void DLG_Import::DoDataExchange(ui::DataExchange& dx) {
  ui::DDX_Text(dx, res_.path, m_path);
  ui::DDX_Control(dx, res_.machineList, m_machineList);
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
  std::string why;
  if (std::optional<std::vector<std::string>> lines =
          platform::ReadTextLines(frame.machineListFile, platform::FileKind::kConfiguration, &why)) {
    g_machines = ParseMachineList(*lines, frame.machineListLimit);
    if (g_machines.full)
      platform::Warning("machine list " + platform::MapPath(frame.machineListFile) + " holds more than " +
                        std::to_string(frame.machineListLimit) + " machines; the rest are not listed");
    for (const std::string& name : g_machines.listed) m_machineList.AddString(name);
  } else if (why != "missing") {
    platform::Warning("cannot read the machine list " + platform::MapPath(frame.machineListFile) + ": " + why);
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
  if (!platform::CopyFile(m_path, target, true, platform::FileKind::kMachineData)) EditorMessage(Frame().textIds.cannotWrite);
}

}  // namespace editor
