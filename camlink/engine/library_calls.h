// The libraries of other deliverables that an add-in calls: loaded by their
// fixed path for one call and unloaded after it. A missing library or export
// is reported with the system's message and the action is abandoned (nothing
// returned); the host goes on.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace camlink {

// BauZava of the block template library: nonzero when it wrote a block.
std::optional<int> CallBlockLibrary(int mode);
// The block editor's CAM entry: the edited block text (the input on Cancel).
std::optional<std::string> CallBlockEditor(std::string_view blockText);

}  // namespace camlink
