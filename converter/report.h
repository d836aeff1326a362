// The converter's one way to tell why it did not do its work: its export
// returns nothing and has no dialog.
#pragma once
#include <string>
#include <string_view>

#include "platform/diagnostic.h"

namespace converter {
inline void Report(std::string_view why) { platform::Diagnostic("CimcoConverter: " + std::string(why)); }
}  // namespace converter
