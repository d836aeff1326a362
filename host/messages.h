// Text from files made fit for an error line (platform/printable.h), and
// long lists of like lines cut short.
#pragma once
#include <string>
#include <vector>

#include "platform/printable.h"

namespace host {

using platform::Excerpt;
using platform::Printable;

// A long list of like lines: the first, then "and N more".
std::vector<std::string> FirstAndCount(const std::vector<std::string>& lines);

}  // namespace host
