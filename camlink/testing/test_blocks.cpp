// A block library and an editor for the add-in's tests: BauZava copies the block that the
// test left in "C:\ORV\TMP\next_block" to the block template file "BAU.TBA"
// and reports it written; without one it writes nothing.
#include <optional>
#include <string>

#include "orv/abi.h"
#include "platform/files.h"

ORV_EXPORT int BauZava(int mode) {
  std::optional<std::string> modes = platform::ReadFile("C:\\ORV\\TMP\\modes");
  platform::WriteFileWhole("C:\\ORV\\TMP\\modes", modes.value_or("") + std::to_string(mode) + " ");
  std::optional<std::string> block = platform::ReadFile("C:\\ORV\\TMP\\next_block");
  if (!block) return 0;
  return platform::WriteFileWhole("C:\\ORV\\TMP\\BAU.TBA", *block) ? 1 : 0;
}

// The editor's CAM entry: returns what the test left in
// "C:\ORV\TMP\next_edit", else its input.
ORV_EXPORT char* EditTplusZava(const char* blockText) {
  std::optional<std::string> edited = platform::ReadFile("C:\\ORV\\TMP\\next_edit");
  return orv::NewResultString(edited ? *edited : orv::ArgumentString(blockText));
}
