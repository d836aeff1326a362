// The launcher: the user chooses a control in DLG_Start, or an export names
// it; the launcher makes the data folders and the control's machine list and
// runs the control's add-in.
#pragma once
#include <string>

#include "camlink/launcher/launcher_controls.h"
#include "ui/dialog.h"

namespace camlink {

inline constexpr int kStartIdd = 18007;

class DLG_Start : public ui::Dialog {
 public:
  DLG_Start();
  std::string m_controlName;

 protected:
  bool OnInitDialog() override;
};

// What every export does around its work: its own module, the configuration
// and the texts anew; returns the host's result.
int LauncherCall(void (*work)(const LauncherControl*), const LauncherControl* control);
// The dialog, then the chosen control's add-in.
void ChooseAndRunCamLink(const LauncherControl* = nullptr);
// The machine list, the data folders, the add-in's m_main.
void RunCamLink(const LauncherControl* control);
void WriteDefaultMachineList(const char* tag);
void CreateDataFolders();

}  // namespace camlink
