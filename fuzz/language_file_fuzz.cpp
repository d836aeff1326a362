#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/format.h"
#include "platform/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view content(reinterpret_cast<const char*>(data), size);
  platform::TextTable table(1400, 350);
  for (auto& [id, text] : platform::ParseLanguageFile(content)) {
    table.Set(id, text);
    // Hostile texts are never formats: filling them must stay in bounds.
    (void)platform::FormatText(table(id), {"a", "b"});
  }
  return 0;
}
