#include "platform/config.h"

#include "platform/diagnostic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace platform {

void ReadConfig(Config& config) {
  if (!Exists(kConfigFile)) {
    config.lang = "DEU";
    config.spec = "MM";
    return;
  }
  std::string why;
  std::optional<std::string> text = ReadTextBytes(kConfigFile, FileKind::kConfiguration, &why);
  if (!text) {
    Warning("cannot read the configuration file " + MapPath(kConfigFile) + ": " + why +
            "; its values stay as they were");
    return;
  }
  FromTextModeInPlace(*text);
  bool inSection = false;
  for (const std::string& line : SplitTextLines(*text)) {
    if (line == "[Common]") inSection = true;
    if (line == "[Ende]") {
      inSection = false;
      continue;
    }
    if (!inSection) continue;
    std::size_t bar = line.find('|');
    if (bar == std::string::npos) continue;
    std::string_view key(line.data(), bar);
    if (key == "Lang") config.lang = line.substr(bar + 1);
    else if (key == "Spec") config.spec = line.substr(bar + 1);
  }
}

}  // namespace platform
