// The machine list as the editors' import dialogs use it
// (platform/machine_list.h reads it).
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine_list.h"

namespace editor {

using platform::Machine;
using platform::MachineList;
using platform::ParseMachineList;

// The folder of the last machine of that name among the first `rows` table
// entries; none when no entry has the name.
std::optional<std::string> MachineFolder(const MachineList& list, std::string_view name, std::size_t rows);

}  // namespace editor
