// The main block dialog's graphics button: the shape rows of the block go to
// a graphics library outside the suite, loaded for the one call.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "editor/core/block_text.h"

namespace editor {

// Each row of one of the codes, in list order, as text, code and "\n".
std::string GraphicsText(const Block& block, std::span<const std::string_view> codes);

// Loads the frame's graphics library, calls its export with both texts and
// frees it. A missing library or export gets the frame's message and the
// press is abandoned; the dialog goes on. False then.
bool ShowGraphics(const std::string& first, const std::string& second);

}  // namespace editor
