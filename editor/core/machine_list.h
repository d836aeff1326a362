// The machine list file: between "[Maschinen]" and "[Ende]" one line per
// machine, its name, "|" and its folder (with the trailing "\").
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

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

MachineList ParseMachineList(const std::vector<std::string>& lines, std::size_t limit);

// The folder of the last machine of that name among the first `rows` table
// entries; none when no entry has the name.
std::optional<std::string> MachineFolder(const MachineList& list, std::string_view name, std::size_t rows);

}  // namespace editor
