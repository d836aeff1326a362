#include "blocks/block_catalogue.h"

#include <sstream>

#include "blocks/block_file.h"

namespace blocks {
namespace {

std::optional<std::string> LineOf(const Catalogue& catalogue, const std::string& label) {
  for (const CatalogueLine& entry : catalogue.lines)
    if (label == entry.label) return std::string(entry.line);
  if (label == "SEP") return SeparatorLine();
  if (label.size() == 5 && label.starts_with("LC")) return ContourLine(label.substr(1));
  if (label.size() == 5 && label.starts_with("E")) return EmptySectionLine(label.substr(1));
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> TemplateLines(const Catalogue& catalogue, const Template& entry,
                                                      std::string* unknown) {
  std::vector<std::string> lines;
  std::istringstream labels(entry.labels);
  std::string label;
  while (labels >> label) {
    std::optional<std::string> line = LineOf(catalogue, label);
    if (!line) {
      if (unknown != nullptr) *unknown = label;
      return std::nullopt;
    }
    lines.push_back(std::move(*line));
  }
  return lines;
}

const Template* FindTemplateByCode(const Catalogue& catalogue, std::string_view code) {
  for (const Template& entry : catalogue.templates)
    if (code == entry.code) return &entry;
  return nullptr;
}

const Template* FindTemplateByButton(const Catalogue& catalogue, int button) {
  for (const Template& entry : catalogue.templates)
    if (entry.button != 0 && entry.button == button) return &entry;
  return nullptr;
}

}  // namespace blocks
