// Arbitrary text through one program encoder's export. The build names the
// export (ORV_FUZZ_EXPORT), how the input becomes name and text
// (ORV_FUZZ_INPUT), the output path and the file it writes (ORV_FUZZ_OUTPUT,
// ORV_FUZZ_WRITTEN) and the check that file must pass (ORV_FUZZ_CHECK).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/encoder_fuzz_checks.h"
#include "platform/diagnostic.h"
#include "platform/files.h"

extern "C" void ORV_FUZZ_EXPORT(const char* programText, const char* programName, const char* outputPath);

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
  encoder_fuzz::Program program =
      encoder_fuzz::ORV_FUZZ_INPUT(std::string(reinterpret_cast<const char*>(data), size));
  std::string out = Folder() + "/" ORV_FUZZ_OUTPUT, written = Folder() + "/" ORV_FUZZ_WRITTEN;
  std::filesystem::remove(written);
  ORV_FUZZ_EXPORT(program.text.c_str(), program.name.c_str(), out.c_str());
  std::optional<std::string> file = platform::ReadFile(written, platform::FileKind::kProgramFile);
  if (file && !encoder_fuzz::ORV_FUZZ_CHECK(*file)) std::abort();
  return 0;
}
