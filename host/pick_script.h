// Pick scripts: the answers to the add-in's picks, for tests and automation
// (grammar in docs/host.md). A script is read against the drawing, so each
// handle it names is checked when it is read.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/chaining.h"
#include "host/drawing.h"

namespace host {

struct PickStep {
  enum class Kind { View, Contours, Points, Zero, Cancel };
  Kind kind = Kind::Cancel;
  int line = 0;
  short view = 0;             // View
  std::vector<Chain> chains;  // Contours; Points: one chain of the entities picked
  Vec3 point;                 // Zero
};

struct ParsedPickScript {
  std::vector<PickStep> steps;
  std::vector<std::string> errors;  // "line 3: ..."
};

// Views that the script gives by their matrix are added to the drawing.
ParsedPickScript ParsePickScript(std::string_view text, Drawing& drawing);

}  // namespace host
