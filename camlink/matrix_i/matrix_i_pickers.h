// The pickers of the Matrix I add-in's request kinds: the T Plus pickers
// under the add-in's names, some with their values in the order of the
// Matrix figure rows, and pickers of its own.
#pragma once
#include <span>
#include <vector>

#include "camlink/engine/addin_profile.h"

namespace camlink {

std::span<const PickerRow> MatrixIPickers();

// KT-XC: the depth before the start (A1 B1 D ... gives D A1 B1 ...).
void DepthFirst(std::vector<double>& values);
// KT-ZC: each end's Z before its C.
void ZBeforeC(std::vector<double>& values);
// KT-ZY: the plane angle last.
void PlaneAngleLast(std::vector<double>& values);

int IMA_select_pt_zy();

}  // namespace camlink
