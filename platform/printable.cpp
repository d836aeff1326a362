#include "platform/printable.h"

#include <cstdio>

#include "platform/cp1252.h"

namespace platform {
namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

template <class Escaped>
std::string EscapeBytes(std::string_view text, Escaped escaped) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (!escaped(byte)) {
      out += c;
      continue;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
  }
  return out;
}

}  // namespace

std::string Printable(std::string_view text) { return EscapeBytes(text, IsControl); }

std::string Excerpt(std::string_view text) {
  constexpr std::size_t kMost = 80;
  return text.size() <= kMost ? Printable(text) : Printable(text.substr(0, kMost)) + "...";
}

std::string PrintableUtf8(std::string_view cp1252) {
  return Cp1252ToUtf8(EscapeBytes(cp1252, [](unsigned char byte) { return IsControl(byte) || !IsCp1252Defined(byte); }));
}

}  // namespace platform
