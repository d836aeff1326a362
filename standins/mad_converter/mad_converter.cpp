// The MAD converter: takes the program file and the control name and writes
// the file's bytes to a ".MAD" file beside it (the path's last three
// characters replaced); the program file stays.
#include <string>

#include "orv/abi.h"
#include "platform/diagnostic.h"
#include "platform/files.h"

ORV_EXPORT char* MadConverterStart(const char* path, const char* control) {
  std::string input(orv::ArgumentString(path));
  std::optional<std::string> bytes = platform::ReadFile(input, platform::FileKind::kProgramFile);
  if (input.size() < 3 || !bytes) {
    platform::Diagnostic("MadConverter: cannot read " + input);
  } else if (!platform::WriteFileWhole(input.substr(0, input.size() - 3) + "MAD", *bytes)) {
    platform::Diagnostic("MadConverter: cannot write the MAD file of " + input);
  } else {
    platform::Note("MadConverter: " + input + " (" + std::string(orv::ArgumentString(control)) + ")");
  }
  return orv::NewResultString("");
}
