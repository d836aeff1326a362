// The milling pickers, one per request keyword: points ("PUNKTE"), open
// contours ("LINIE1") and closed contours ("LINIE2"). They measure in the
// host's construction view from a zero point (asked for when the options
// file says so) and write the index angles of that view when the block
// dialog asked for them. They are Matrix M's; M Plus gives them its own
// names (MP0_select_pt, ...).
#pragma once
#include <span>

#include "camlink/engine/addin_profile.h"

namespace camlink {

int MMA_select_pt();
int MMA_select_l1();
int MMA_select_l2();

// Matrix M's picker table.
std::span<const PickerRow> MillingPickers();

}  // namespace camlink
