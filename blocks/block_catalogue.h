// The templates of a block library as data: a catalogue of the distinct
// program lines under short labels, and each template as its labels in order.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace blocks {

struct CatalogueLine {
  const char* label;  // "H01", "U0100", "D12"
  const char* line;   // 131 text columns and the record code
};

struct Template {
  const char* code;    // the record code of its unit line
  int button;          // the dialog button that writes it, 0 for none
  const char* labels;  // catalogue labels, blank-separated
};

struct Catalogue {
  std::span<const CatalogueLine> lines;
  std::span<const Template> templates;
};

// Labels that need no catalogue entry: "SEP", "E" + code (empty section
// line), "LC" + code without its "C" (empty contour line, "LC902" is code
// "C902").
//
// The template's lines in order; nothing when a label is unknown (the label
// goes into *unknown).
std::optional<std::vector<std::string>> TemplateLines(const Catalogue& catalogue, const Template& entry,
                                                      std::string* unknown = nullptr);

const Template* FindTemplateByCode(const Catalogue& catalogue, std::string_view code);
const Template* FindTemplateByButton(const Catalogue& catalogue, int button);

}  // namespace blocks
