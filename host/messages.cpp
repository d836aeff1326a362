#include "host/messages.h"

#include <cstdio>

namespace host {

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
      continue;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
  }
  return out;
}

std::string Excerpt(std::string_view text) {
  constexpr std::size_t kMost = 80;
  return text.size() <= kMost ? Printable(text) : Printable(text.substr(0, kMost)) + "...";
}

std::vector<std::string> FirstAndCount(const std::vector<std::string>& lines) {
  if (lines.size() <= 1) return lines;
  return {lines.front(), "and " + std::to_string(lines.size() - 1) + " more"};
}

}  // namespace host
