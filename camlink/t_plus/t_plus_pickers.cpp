#include "camlink/t_plus/t_plus_pickers.h"

#include "camlink/engine/face_pickers.h"
#include "camlink/engine/side_pickers.h"
#include "camlink/engine/turning_pickers.h"

namespace camlink {
namespace {

constexpr PickerRow kPickers[] = {
    {1, TP0_select_drehen}, {2, TP0_select_fas}, {3, TP0_select_sch},
    {4, TP0_select_gew},    {5, TP0_select_est}, {6, TP0_select_tbo},
    {11, TP0_select_pt_xc}, {12, TP0_select_kt_xc}, {13, TP0_select_pt_zc}, {14, TP0_select_kt_zc},
    {15, TP0_select_fet_xc}, {16, TP0_select_fet_zc}, {21, TP0_select_pt_xy}, {22, TP0_select_kt_xy},
    {23, TP0_select_pt_zy}, {24, TP0_select_kt_zy},
};

}  // namespace

std::span<const PickerRow> TPlusPickers() { return kPickers; }

}  // namespace camlink
