// The German defaults of the milling add-ins' texts: their own, the shape
// row words and "KURZ" of the second text table by its base, and what they
// share with the Matrix I add-in (the unit names, the picking messages);
// the T Plus add-in's texts serve for the rest.
#pragma once
#include <span>

#include "platform/texts.h"

namespace camlink {

std::span<const platform::BuiltinText> MillingTexts(int wordBase);
std::span<const platform::BuiltinText> MillingParentTexts();

}  // namespace camlink
