#include "tools/orv/controls.h"

#include <strings.h>

#include <algorithm>

#include "platform/paths.h"
#include "tools/orv/command.h"

namespace orv {
namespace {

struct Registered {
  int order;
  const char* subcommand;
  std::function<Offers()> offers;
};
std::vector<Registered>& Registry() {
  static std::vector<Registered> registry;
  return registry;
}

bool Answers(const Control& control, std::string_view name) {
  for (const char* own : control.names)
    if (name.size() == std::char_traits<char>::length(own) && strncasecmp(own, name.data(), name.size()) == 0)
      return true;
  return false;
}

std::string Names(const Control& control) {
  std::string names;
  for (const char* name : control.names) names += (names.empty() ? "" : "/") + std::string(name);
  return names;
}

}  // namespace

// The names the system's callers use (the launcher's, the converter's) and
// the command line's own.
const std::vector<Control>& Controls() {
  static const std::vector<Control> controls = {
      {"Matrix I", {"matrix_i"}},
      {"640MT Pro", {"mt640pro", "640_MTP"}},
      {"640MT", {"mt640", "640_MT"}},
      {"Matrix T", {"matrix_t"}},
      {"640T", {"t640", "640_T"}},
      {"Smart T", {"smart_t"}},
      {"T Plus", {"t_plus", "Tplus"}},
      {"T32", {"t32"}},
      {"T2", {"t2"}},
      {"Matrix M", {"matrix_m"}},
      {"640M", {"m640", "640_M"}},
      {"Smart M", {"smart_m"}},
      {"M Plus", {"m_plus", "Mplus"}},
      {"M32", {"m32"}},
  };
  return controls;
}

const Control* FindControl(std::string_view name) {
  for (const Control& control : Controls())
    if (Answers(control, name)) return &control;
  return nullptr;
}

OfferRegistrar::OfferRegistrar(int order, const char* subcommand, std::function<Offers()> offers) {
  Registry().push_back({order, subcommand, std::move(offers)});
}

std::string LibraryTitle(std::string_view windowsPath) {
  std::string name = platform::LastComponent(windowsPath);
  return name.substr(0, name.rfind('.'));
}

std::string OfferedNames(const Offers& offers) {
  std::string list;
  for (const auto& [name, what] : offers) {
    const Control* control = FindControl(name);
    list += (list.empty() ? "" : ", ") + (control ? Names(*control) : name);
  }
  return list;
}

std::size_t ChooseControl(const char* subcommand, const std::string& name, const Offers& offers) {
  const Control* control = FindControl(name);
  if (control == nullptr) throw CommandError("unknown control " + name + " (known: " + OfferedNames(offers) + ")");
  for (std::size_t i = 0; i < offers.size(); ++i)
    if (FindControl(offers[i].first) == control) return i;
  throw CommandError(std::string(subcommand) + " has nothing for " + control->title + " (known: " +
                     OfferedNames(offers) + ")");
}

std::string ControlTable() {
  std::vector<Registered> registry = Registry();
  std::stable_sort(registry.begin(), registry.end(), [](auto& a, auto& b) { return a.order < b.order; });
  std::vector<std::string> header{"control", "names (any case)"};
  for (const Registered& r : registry) header.push_back(r.subcommand);
  std::vector<std::vector<std::string>> rows{header};
  std::vector<Offers> offers;
  for (const Registered& r : registry) offers.push_back(r.offers());
  for (const Control& control : Controls()) {
    std::vector<std::string> row{control.title, Names(control)};
    for (const Offers& offered : offers) {
      std::string cell = "-";
      for (const auto& [name, what] : offered)
        if (FindControl(name) == &control) cell = what;
      row.push_back(cell);
    }
    rows.push_back(row);
  }
  std::vector<std::size_t> widths(header.size(), 0);
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  std::string table = "Controls, and what each subcommand offers for them:\n";
  for (const auto& row : rows) {
    // Two blanks between columns: the titles hold one.
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) line += "  " + row[i] + std::string(widths[i] - row[i].size(), ' ');
    while (!line.empty() && line.back() == ' ') line.pop_back();
    table += line + "\n";
  }
  return table;
}

}  // namespace orv
