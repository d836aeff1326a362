#include "camlink/t_plus/t_plus_pickers.h"

namespace camlink {

std::span<const PickerRow> TPlusPickers() { return {}; }

}  // namespace camlink
