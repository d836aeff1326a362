// The machine list files ("C:\ORV\chook." plus the control's tag): between
// "[Maschinen]" and "[Ende]" one line per machine, its name, "|" and its
// folder (with the trailing "\"); a line without "|" is a folder without a
// name. The editors' import dialogs, the add-ins' output dialog and orv's
// listing of what a run wrote all read them so.
#pragma once
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace platform {

struct Machine {
  std::string name;
  std::string folder;
};

struct MachineList {
  // The table by index. A second "[Maschinen]" section writes it again from
  // index 0, over what the first left.
  std::vector<Machine> machines;
  // Every name listed, of every section, in file order.
  std::vector<std::string> listed;
  bool full = false;  // more machines than the table holds; the rest dropped
};

// `limit`: how many entries the table holds.
MachineList ParseMachineList(const std::vector<std::string>& lines,
                             std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace platform
