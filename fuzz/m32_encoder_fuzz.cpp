// Arbitrary program lines through BinM32Start: the input's lines each get
// one of the M32 record codes, chosen by their first byte, so that every
// record table sees arbitrary columns. A file that is written must hold the
// 250-byte header and whole 50-byte records.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/diagnostic.h"
#include "platform/files.h"

extern "C" void BinM32Start(const char* programText, const char* programName, const char* outputPath);

namespace {

constexpr const char* kCodes[] = {
    "0100", "0200", "0300", "0400", "0500", "0600", "0700", "0800", "0A00", "0B00", "0C00", "2000", "2100",
    "2200", "2300", "2400", "2500", "2600", "2700", "2800", "2900", "2A00", "2B00", "4000", "4100", "4200",
    "4300", "4400", "5000", "5100", "5200", "5300", "6000", "6100", "6200", "6300", "6400", "6500", "6600",
    "A000", "A100", "A200", "B000", "B100", "B200", "C000", "C100", "C200", "0000", "A500"};

const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "orv-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    platform::SetDiagnosticSink([](const char*, void*) {}, nullptr);
    return pattern;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  input = std::string(input.c_str());  // C strings end at the first NUL, as the callers' do
  std::string text;
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    std::string line = input.substr(start, end - start);
    std::size_t code = line.empty() ? 0 : static_cast<unsigned char>(line[0]) % std::size(kCodes);
    text += line.substr(line.empty() ? 0 : 1) + kCodes[code] + "\n";
    start = end + 1;
  }
  std::string out = Folder() + "/p.maz", written = Folder() + "/p.M3M";
  std::filesystem::remove(written);
  BinM32Start(text.c_str(), "FUZZ", out.c_str());
  std::optional<std::string> file = platform::ReadFile(written);
  if (!file) return 0;
  if (file->size() < 300 || (file->size() - 250) % 50 != 0) std::abort();
  return 0;
}
