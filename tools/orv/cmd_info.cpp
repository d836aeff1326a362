// orv info: the root in use, the configuration and the language texts read.
#include <iostream>

#include "platform/config.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "tools/orv/command.h"

namespace {

// Why the root is the one in use (platform::ChooseRoot).
const char* RuleText(platform::RootRule rule) {
  switch (rule) {
    case platform::RootRule::Environment: return "$ORV_ROOT, or --root DIR for this call";
    case platform::RootRule::BesideProgram: return "the root installed with this program";
    case platform::RootRule::DataHome: return "$XDG_DATA_HOME/orv (~/.local/share/orv) holds the suite";
    case platform::RootRule::Default: return "$XDG_DATA_HOME/orv (~/.local/share/orv): no root with the suite found";
    case platform::RootRule::None: break;
  }
  return "nothing: no root with the suite found, and neither XDG_DATA_HOME nor HOME names an absolute folder";
}

void Info() {
  platform::RootChoice root = platform::ChooseRoot();
  std::cout << "ORV root:     " << root.folder << "\n"
            << "chosen by:    " << RuleText(root.rule) << "\n";
  if (root.folder.empty()) {
    std::cerr << "orv: " << orv::RootNotWritable(root.folder) << "\n";
    return;
  }
  if (!platform::HoldsSuite(root.folder))
    std::cerr << "orv: the ORV root " << root.folder
              << " holds none of the suite's libraries: set ORV_ROOT, use --root DIR, or run `make install`\n";
  else if (std::string why = orv::RootNotWritable(root.folder); !why.empty())
    std::cerr << "orv: " << why << "\n";
  std::string configNote, why;
  if (!platform::ReadTextBytes(platform::kConfigFile, &why))
    configNote = why == "missing" ? " (missing)" : " (cannot be read: " + why + ")";
  platform::Config config;
  platform::ReadConfig(config);
  std::cout << "config file:  " << platform::MapPath(platform::kConfigFile) << configNote << "\n"
            << "Lang:         " << platform::Cp1252ToUtf8(config.lang) << "\n"
            << "Spec:         " << platform::Cp1252ToUtf8(config.spec) << "\n";
  std::string file = platform::LanguageFileFor(config.lang);
  if (file.empty()) {
    std::cout << "language:     none (built-in German texts)\n";
    return;
  }
  std::optional<std::string> content = platform::ReadTextBytes(file, &why);
  std::string languageNote;
  if (!content)
    languageNote = why == "missing" ? " (missing: built-in German texts)" : " (cannot be read: " + why + "; built-in German texts)";
  std::cout << "language:     " << platform::MapPath(file) << languageNote << "\n";
  if (!content) return;
  auto texts = platform::ParseLanguageFile(*content);
  std::cout << "texts:        " << texts.size() << "\n";
  int shown = 0;
  for (auto& [id, text] : texts) {
    if (shown++ == 5) break;
    std::cout << "  " << id << "  " << platform::Cp1252ToUtf8(text) << "\n";
  }
}

orv::CommandRegistrar registrar(0, "info", [](CLI::App& app) {
  app.add_subcommand("info", "Show the ORV root, the configuration and the language texts read")->callback(Info);
});

}  // namespace
