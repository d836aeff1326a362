// Change mode of the main block dialog: a selected line opens the dialog of
// its record code with the heading row of its section; the edited line goes
// back into the row; the end unit keeps or drops its end sequence; a plane
// change of a drilling or milling unit rebuilds the unit's figure section.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "editor/core/block_text.h"

namespace editor {

// Called on OK of the end unit's dialog, while it is still open, with true
// when its point word asks for an end sequence.
using EndSequenceStep = std::function<void(bool keep)>;

// The line to put back: the dialog's line after OK, else dataLine (Cancel,
// an empty line, or a key without a registered dialog class). `accepted`, when
// given, tells whether a dialog ran and ended with OK.
std::string OpenRecordDialog(int key, const std::string& titleLine, const std::string& dataLine,
                             const EndSequenceStep& endSequence, bool* accepted = nullptr);

struct LineEditOutcome {
  // Rows from here on were inserted or removed; rows.size() when none were.
  std::size_t firstChanged;
  enum class Sequence { Unchanged, Added, Removed } sequence = Sequence::Unchanged;
  // The line's dialog ran and ended with OK.
  bool accepted = false;
};

// Edits row `sel` (not a title row) of the block.
LineEditOutcome EditBlockLine(Block& block, std::size_t sel);

}  // namespace editor
