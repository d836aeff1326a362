// The code of a turning shape line follows its shape word (columns 8 to 10):
// "KGL" 1100, "KAV" and "VEX" 1200, "CTR" 1900, any other word 1000.
#pragma once
#include <cstddef>
#include <string_view>

#include "editor/core/block_text.h"
#include "editor/core/dispatcher.h"

namespace editor {

// The code for the three characters at columns 8 to 10 (upper-cased, not
// trimmed); "" when they are blank, which keeps the line's code.
std::string_view ShapeCodeFor(std::string_view word);

// After the change mode edited row `sel`: a shape line whose dialog ended
// with OK takes the code of its shape word. Other lines, and every line whose
// dialog was cancelled, keep their code.
void ApplyShapeCode(Block& block, std::size_t sel, int key, LineEditOutcome& outcome);

}  // namespace editor
