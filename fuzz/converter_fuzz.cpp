// Arbitrary program files through every control's converter: the MZK text
// stays upper-case hex in CR LF lines of 128 characters (a few more where a
// size needs more digits), and the M32 data lines give back the data bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "converter/mzk_converters.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

int Digit(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view file(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"Mplus", "M32", "Tplus", "T32", "T2"}) {
    const converter::CimcoControl* control = converter::FindCimcoControl(name);
    // The export's check comes first; the readers take any file all the same.
    (void)converter::ProgramFileMismatch(control->header, file);
    std::string mzk = control->convert("C:\\ORV\\x\\123.XXX", file);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < mzk.size();) {
      std::size_t end = mzk.find("\r\n", start);
      Check(end != std::string::npos);
      std::string_view text(mzk.data() + start, end - start);
      Check(text.size() >= 128 && text.size() <= 136);
      Check(text.find_first_not_of("0123456789ABCDEF") == std::string_view::npos);
      lines.push_back(text);
      start = end + 2;
    }
    if (name != std::string_view("M32")) continue;
    // 4 header lines, the data lines, 2 closing lines.
    Check(lines.size() >= 6);
    std::string back;
    for (std::size_t i = 4; i + 2 < lines.size(); ++i) {
      std::string_view text = lines[i];
      std::size_t count = static_cast<std::size_t>(Digit(text[6]) * 16 + Digit(text[7]));
      Check(count >= 1 && count <= 60);
      for (std::size_t b = 0; b < count; ++b)
        back.push_back(static_cast<char>(Digit(text[8 + 2 * b]) * 16 + Digit(text[9 + 2 * b])));
    }
    Check(back == (size > 250 ? file.substr(250) : std::string_view()));
  }
  return 0;
}
