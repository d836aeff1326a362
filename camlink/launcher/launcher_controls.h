// The fourteen controls of the launcher: the name its dialog stores, the
// button, the export that starts the control directly, the tag of its
// machine list and its add-in library in "C:\ORV\Zava\X7\".
#pragma once
#include <span>

namespace camlink {

struct LauncherControl {
  const char* name;
  int button;
  const char* buttonText;
  const char* exportName;
  const char* tag;
  const char* library;
};

std::span<const LauncherControl> LauncherControls();
const LauncherControl* FindLauncherControl(const char* name);

}  // namespace camlink
