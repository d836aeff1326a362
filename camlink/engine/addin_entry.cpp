#include "camlink/engine/addin_entry.h"

#include <exception>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_bau_laden.h"
#include "camlink/engine/dlg_erg_laden.h"
#include "camlink/engine/request_file.h"
#include "platform/cam_run_lock.h"
#include "platform/diagnostic.h"
#include "platform/files.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace camlink {
namespace {
constexpr int kTextNoGeometry = 1116;
}

int MVersion(int hostVersion) { return hostVersion / 100 == 16 ? hostVersion : 1600; }

int RunAddIn(const AddInProfile& profile, void (*atStart)()) {
  ui::ModuleScope scope;
  platform::CamRunLock run;
  if (run.Refused()) {
    platform::Diagnostic("CAM link: " + run.Why());
    return profile.mainResult;
  }
  try {
    StartCall(profile);
    if (!platform::IsFolder(profile.controlFolder)) platform::CreateFolder(profile.controlFolder);
    if (atStart != nullptr) atStart();
    RunRequestLoop();
  } catch (const std::exception& e) {
    platform::Diagnostic(std::string("CAM link: ") + e.what());
  }
  return profile.mainResult;
}

void RunRequestLoop() {
  State().controlName = Profile().controlName;
  while (true) {
    {
      DLG_BauLaden block;
      if (block.DoModal() != ui::IDOK) return;
    }
    if (ServeRequest() == 0) {
      ui::MessageBox(Text(kTextNoGeometry));
      continue;
    }
    DLG_ErgLaden result;
    if (result.DoModal() != ui::IDOK || result.m_continue != 1) return;
  }
}

}  // namespace camlink
