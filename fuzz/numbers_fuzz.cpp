#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/columns.h"
#include "platform/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::ScannedNumber n = platform::ScanNumber(text);
  if (n.length > text.size()) std::abort();
  (void)platform::ScaleTruncate(n.value, 100000);
  std::string line(text);
  platform::WriteField(line, size % 140, size % 17, text);
  if (line.size() != size) std::abort();
  (void)platform::Field(text, size / 3, size / 2);
  return 0;
}
