// The milling block dialog's options: "Indexier ausgeben" (check box 19002),
// which makes the pickers write the index angles, and in Matrix M the index
// layout HCN or VRX (radios 19003, 19004), enabled while the box is checked.
#pragma once
#include <memory>

#include "camlink/engine/block_options.h"

namespace camlink {

std::unique_ptr<BlockOptions> IndexOptions();

}  // namespace camlink
