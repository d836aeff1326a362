// The pickers of the Matrix I add-in's request kinds.
#pragma once
#include <span>

#include "camlink/engine/addin_profile.h"

namespace camlink {
std::span<const PickerRow> MatrixIPickers();
}
