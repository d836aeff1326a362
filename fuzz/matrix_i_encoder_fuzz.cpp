// Arbitrary text through BinMatrixIStart: a first byte chooses the length of
// the program name taken from the input, the rest is the program text. A file
// that is written must hold the header and whole records, its length field
// telling their size.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/diagnostic.h"
#include "platform/files.h"

extern "C" void BinMatrixIStart(const char* programText, const char* programName, const char* outputPath);

namespace {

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
  std::size_t nameLength = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 80;
  std::string rest = input.empty() ? "" : input.substr(1);
  std::string name = rest.substr(0, std::min(nameLength, rest.size()));
  std::string text = rest.substr(name.size());
  // C strings end at the first NUL, as the callers' do.
  name = std::string(name.c_str());
  text = std::string(text.c_str());
  std::string out = Folder() + "/p.pbf", written = Folder() + "/p.PBF";
  std::filesystem::remove(written);
  BinMatrixIStart(text.c_str(), name.c_str(), out.c_str());
  std::optional<std::string> file = platform::ReadFile(written);
  if (!file) return 0;
  if (file->size() < 352 || (file->size() - 252) % 100 != 0) std::abort();
  std::size_t length = static_cast<unsigned char>((*file)[160]) | static_cast<unsigned char>((*file)[161]) << 8;
  if (length != file->size() - 252) std::abort();
  return 0;
}
