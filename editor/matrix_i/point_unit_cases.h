// Test support for the point-machining unit dialogs.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/general/case_support.h"

namespace edtest {

// A unit section's heading row: the headings of the leading fields as the
// block templates carry them, and the unit's own.
inline std::string PointTitle(std::initializer_list<std::pair<std::size_t, std::string_view>> own) {
  return With(Cols({{0, "ENr."}, {8, "EINH"}, {17, "MODE"}, {24, "POS-B"}, {34, "POS-C"}}), own);
}

}  // namespace edtest
