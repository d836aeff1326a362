#include "camlink/t_plus/t_plus_pickers.h"

#include "camlink/engine/turning_pickers.h"

namespace camlink {
namespace {

constexpr PickerRow kPickers[] = {
    {1, TP0_select_drehen}, {2, TP0_select_fas}, {3, TP0_select_sch},
    {4, TP0_select_gew},    {5, TP0_select_est}, {6, TP0_select_tbo},
};

}  // namespace

std::span<const PickerRow> TPlusPickers() { return kPickers; }

}  // namespace camlink
