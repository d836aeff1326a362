#include "camlink/matrix_i/matrix_i_pickers.h"

#include "camlink/engine/turning_pickers.h"

namespace camlink {
namespace {

constexpr PickerRow kPickers[] = {
    {1, TP0_select_drehen, "IMA_select_drehen"}, {2, TP0_select_fas, "IMA_select_fas"},
    {3, TP0_select_sch, "IMA_select_sch"},       {4, TP0_select_gew, "IMA_select_gew"},
    {5, TP0_select_est, "IMA_select_est"},       {6, TP0_select_tbo, "IMA_select_tbo"},
};

}  // namespace

std::span<const PickerRow> MatrixIPickers() { return kPickers; }

}  // namespace camlink
