#pragma once
#include <span>

#include "platform/texts.h"

namespace editor {
std::span<const platform::BuiltinText> MatrixIBuiltinTexts();
}
