#include "camlink/engine/macro_manager.h"

#include "camlink/engine/dlg_verwalten.h"

namespace camlink {

void RunMacroManager() {
  DLG_Verwalten manager;
  manager.DoModal();
}

}  // namespace camlink
