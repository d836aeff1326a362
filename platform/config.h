// The suite's configuration file "C:\ORV\ORV.cfg".
#pragma once
#include <string>

namespace platform {

inline constexpr const char* kConfigFile = "C:\\ORV\\ORV.cfg";

struct Config {
  std::string lang = "DEU";  // "DEU", "ENG"; anything else: no language file
  std::string spec = "MM";   // "MM" or "INCH"
};

// A missing file gives "DEU" and "MM"; an unreadable one leaves `config` as it
// is. Only "Lang|" and "Spec|" lines between "[Common]" and "[Ende]" count.
void ReadConfig(Config& config);

}  // namespace platform
