#include "camlink/launcher/launcher.h"

#include <exception>
#include <optional>

#include "camlink/engine/library_calls.h"
#include "platform/cam_run_lock.h"
#include "platform/config.h"
#include "platform/diagnostic.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "platform/texts.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace camlink {
namespace {

constexpr int kTextCaption = 1001;
constexpr int kTextUnsupported = 1008;
constexpr int kTextCannotLoad = 1009;
constexpr int kTextNoMain = 1010;

constexpr int kMainResult = static_cast<int>(0x80000000u);

constexpr platform::BuiltinText kTexts[] = {
    {1001, "Velmora V2.1 Steuerungsauswahl"},
    {1002, "Fraesen"},
    {1003, "Drehen"},
    {1004, "Integrex"},
    {1005, "Integrex-e"},
    {1008, "Steuerung nicht unterst\xFCtzt"},
    {1009, "Fehler: AfxLoadLibrary - Kein Zugriff auf -> %s"},
    {1010, "Fehler: GetProcAddress - Funktion nicht gefunden -> %s"},
};

constexpr const char* kDataFolders[] = {"Tmp",     "Smart_M",  "Matrix_M", "640_M",   "Mplus",
                                        "M32",     "Smart_T",  "Matrix_T", "640_T",   "Tplus",
                                        "T32",     "T2",       "Matrix_I", "640_MTP", "640_MT"};

struct LauncherState {
  platform::Config config;
  platform::TextTable texts{1000, 11};
};

LauncherState& State() {
  static LauncherState state;
  return state;
}

const std::string& Text(int id) { return State().texts(id); }

// The buttons of the four groups, left to right (x, y of the first and the
// step in dialog units).
constexpr int kGroupX = 15, kGroupWidth = 405, kButtonWidth = 60, kButtonHeight = 24, kButtonStep = 66;
constexpr int ButtonX(int i) { return kGroupX + 10 + i * kButtonStep; }

using enum ui::ControlKind;
// Cancel comes first in the tab order: it has the focus when the dialog
// opens, so Enter starts nothing.
constexpr ui::ControlTemplate kControls[] = {
    {ui::IDCANCEL, DefPushButton, 360, 220, 60, 14, "Cancel"},
    {1000, GroupBox, kGroupX, 8, kGroupWidth, 42, "Fr\xE4sen"},
    {18012, PushButton, ButtonX(0), 20, kButtonWidth, kButtonHeight, "M32"},
    {18011, PushButton, ButtonX(1), 20, kButtonWidth, kButtonHeight, "Mplus"},
    {18001, PushButton, ButtonX(2), 20, kButtonWidth, kButtonHeight, "640 M"},
    {18003, PushButton, ButtonX(3), 20, kButtonWidth, kButtonHeight, "Matrix M"},
    {18010, PushButton, ButtonX(4), 20, kButtonWidth, kButtonHeight, "Smart M"},
    {1001, GroupBox, kGroupX, 56, kGroupWidth, 42, "Drehen"},
    {18016, PushButton, ButtonX(0), 68, kButtonWidth, kButtonHeight, "T2"},
    {18014, PushButton, ButtonX(1), 68, kButtonWidth, kButtonHeight, "T32"},
    {18013, PushButton, ButtonX(2), 68, kButtonWidth, kButtonHeight, "Tplus"},
    {18002, PushButton, ButtonX(3), 68, kButtonWidth, kButtonHeight, "640 T"},
    {18004, PushButton, ButtonX(4), 68, kButtonWidth, kButtonHeight, "Matrix T"},
    {18015, PushButton, ButtonX(5), 68, kButtonWidth, kButtonHeight, "Smart T"},
    {1002, GroupBox, kGroupX, 104, kGroupWidth, 42, "Integrex"},
    {18006, PushButton, ButtonX(0), 116, kButtonWidth, kButtonHeight, "640 MT"},
    {18007, PushButton, ButtonX(1), 116, kButtonWidth, kButtonHeight, "640 MT Pro"},
    {18005, PushButton, ButtonX(2), 116, kButtonWidth, kButtonHeight, "Matrix"},
    {1003, GroupBox, kGroupX, 152, kGroupWidth, 42, "Integrex E"},
    {18009, PushButton, ButtonX(0), 164, kButtonWidth, kButtonHeight, "640 M Pro", ui::style::kDisabled},
    {18008, PushButton, ButtonX(1), 164, kButtonWidth, kButtonHeight, "Matrix", ui::style::kDisabled},
    {18100, Picture, kGroupX, 202, 120, 36, "Velmex"},  // bitmap 18013
};
constexpr ui::DialogTemplate kTemplates[] = {{kStartIdd, "Steuerungsauswahl", 435, 245, kControls}};
ui::TemplateRegistration registration(kTemplates);

void LoadLauncherTexts() {
  LauncherState& state = State();
  state.texts = platform::TextTable(1000, 11);
  platform::LoadLanguageTexts(state.config.lang, state.texts, 1001, 1010, kTexts, std::size(kTexts));
}

}  // namespace

DLG_Start::DLG_Start() : ui::Dialog(kStartIdd) {
  for (const LauncherControl& control : LauncherControls()) {
    const char* name = control.name;
    On(control.button, ui::Notify::Clicked, [this, name] {
      m_controlName = name;
      EndDialog(ui::IDOK);
    });
  }
}

bool DLG_Start::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  SetWindowText(Text(kTextCaption));
  for (int group = 0; group < 4; ++group) SetDlgItemText(1000 + group, Text(1002 + group));
  return true;
}

int LauncherCall(void (*work)(const LauncherControl*), const LauncherControl* control) {
  ui::ModuleScope scope;
  // The TMP folder is the launcher's to make, so it is there to be held for
  // the whole run, the add-in's part included.
  platform::CamRunLock run(platform::CamRunLock::Folder::kMade);
  if (run.Refused()) {
    platform::Diagnostic("CAM link launcher: " + run.Why());
    return kMainResult;
  }
  try {
    platform::ReadConfig(State().config);
    LoadLauncherTexts();
    work(control);
  } catch (const std::exception& e) {
    platform::Diagnostic(std::string("CAM link launcher: ") + e.what());
  }
  return kMainResult;
}

void ChooseAndRunCamLink(const LauncherControl*) {
  CreateDataFolders();
  DLG_Start dialog;
  dialog.m_controlName = "640_M";
  if (dialog.DoModal() != ui::IDOK) return;
  const LauncherControl* control = FindLauncherControl(dialog.m_controlName.c_str());
  if (control == nullptr) {
    ui::MessageBox(Text(kTextUnsupported));
    return;
  }
  RunCamLink(control);
}

void RunCamLink(const LauncherControl* control) {
  WriteDefaultMachineList(control->tag);
  CreateDataFolders();
  std::string path = std::string("C:\\ORV\\Zava\\X7\\") + control->library + ".dll";
  std::optional<BoundExport> bound = BindExport(path.c_str(), "m_main", Text(kTextCannotLoad), Text(kTextNoMain));
  if (!bound) return;
  reinterpret_cast<int (*)(int)>(bound->function)(0);
}

void WriteDefaultMachineList(const char* tag) {
  std::string path = std::string("C:\\ORV\\chook.") + tag;
  if (platform::Exists(path)) return;
  platform::WriteTextFile(path, "[Maschinen]\nMCNC01|c:\\orv\\\nMCNC02|c:\\orv\\\n[Ende]\n");
}

void CreateDataFolders() {
  for (const char* folder : kDataFolders) {
    std::string path = std::string("C:\\ORV\\") + folder;
    if (!platform::IsFolder(path)) platform::CreateFolder(path);
  }
}

}  // namespace camlink
