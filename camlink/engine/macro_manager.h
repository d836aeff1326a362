// The macro manager that "Verwalten" opens.
#pragma once

namespace camlink {
void RunMacroManager();
}
