// The Smart M editor's built-in German texts of both text tables.
#pragma once
#include <span>

#include "platform/texts.h"

namespace editor {
std::span<const platform::BuiltinText> SmartMBuiltinTexts();
std::span<const platform::BuiltinText> SmartMBuiltinTexts2();
}  // namespace editor
