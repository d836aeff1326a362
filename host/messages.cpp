#include "host/messages.h"

namespace host {

std::vector<std::string> FirstAndCount(const std::vector<std::string>& lines) {
  if (lines.size() <= 1) return lines;
  return {lines.front(), "and " + std::to_string(lines.size() - 1) + " more"};
}

}  // namespace host
