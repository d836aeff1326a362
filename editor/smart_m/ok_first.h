// The milling line dialogs open with the focus on OK, so that no cell's
// focus rule runs at the start (no name, hint or picker) and the key filter
// by focused field judges by the name the dialog before left.
#pragma once
#include "ui/windows_codes.h"

namespace editor::smart_m {
inline constexpr int kOkFirst[] = {ui::IDOK};
}
