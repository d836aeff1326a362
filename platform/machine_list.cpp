#include "platform/machine_list.h"

namespace platform {

MachineList ParseMachineList(const std::vector<std::string>& lines, std::size_t limit) {
  MachineList result;
  bool inList = false;
  std::size_t index = 0;
  for (const std::string& line : lines) {
    if (line == "[Maschinen]") {
      inList = true;
      index = 0;
      continue;
    }
    if (line == "[Ende]") {
      inList = false;
      continue;
    }
    if (!inList) continue;
    if (index >= limit) {
      result.full = true;
      continue;
    }
    std::size_t bar = line.find('|');
    Machine machine = bar == std::string::npos ? Machine{"", line} : Machine{line.substr(0, bar), line.substr(bar + 1)};
    result.listed.push_back(machine.name);
    if (index < result.machines.size()) result.machines[index] = std::move(machine);
    else result.machines.push_back(std::move(machine));
    ++index;
  }
  return result;
}

}  // namespace platform
