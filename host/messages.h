// Text from files made fit for an error line: control bytes as \xHH, and
// at most 80 characters of a quoted text, as the UI scripts quote.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace host {

std::string Printable(std::string_view text);
// The first 80 characters, "..." after them when there are more; printable.
std::string Excerpt(std::string_view text);

// A long list of like lines: the first, then "and N more".
std::vector<std::string> FirstAndCount(const std::vector<std::string>& lines);

}  // namespace host
