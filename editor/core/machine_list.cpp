#include "editor/core/machine_list.h"

#include <algorithm>

namespace editor {

std::optional<std::string> MachineFolder(const MachineList& list, std::string_view name, std::size_t rows) {
  std::optional<std::string> folder;
  for (std::size_t i = 0; i < std::min(rows, list.machines.size()); ++i)
    if (list.machines[i].name == name) folder = list.machines[i].folder;
  return folder;
}

}  // namespace editor
