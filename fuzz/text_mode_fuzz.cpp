#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Text without CR survives a write and a read unchanged.
  if (text.find('\r') == std::string_view::npos &&
      platform::FromTextMode(platform::ToTextMode(text)) != text)
    std::abort();
  // CP1252 survives a round trip through UTF-8.
  if (platform::Utf8ToCp1252(platform::Cp1252ToUtf8(text)) != text) std::abort();
  (void)platform::Utf8ToCp1252(text);
  return 0;
}
