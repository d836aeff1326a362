// orv info: the root in use, the configuration and the language texts read.
#include "platform/config.h"
#include "platform/printable.h"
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
  return "nothing: no root with the suite found, no absolute XDG_DATA_HOME, and no home in HOME or the user database";
}

void Info() {
  platform::RootChoice root = platform::ChooseRoot();
  orv::Print("ORV root:     " + root.folder);
  orv::Print(std::string("chosen by:    ") + RuleText(root.rule));
  if (root.folder.empty()) {
    orv::PrintError(orv::RootNotWritable(root.folder));
    return;
  }
  if (!platform::HoldsSuite(root.folder))
    orv::PrintError("the ORV root " + root.folder +
                    " holds none of the suite's libraries: set ORV_ROOT, use --root DIR, or run `make install`");
  else if (std::string why = orv::RootNotWritable(root.folder); !why.empty())
    orv::PrintError(why);
  std::string configNote, why;
  if (!platform::ReadTextBytes(platform::kConfigFile, platform::FileKind::kConfiguration, &why))
    configNote = why == "missing" ? " (missing)" : " (cannot be read: " + why + ")";
  platform::Config config;
  platform::ReadConfig(config);
  orv::Print("config file:  " + platform::MapPath(platform::kConfigFile) + configNote);
  orv::Print("Lang:         " + platform::PrintableUtf8(config.lang));
  orv::Print("Spec:         " + platform::PrintableUtf8(config.spec));
  std::string file = platform::LanguageFileFor(config.lang);
  if (file.empty()) {
    orv::Print("language:     none (built-in German texts)");
    return;
  }
  std::optional<std::string> content = platform::ReadTextBytes(file, platform::FileKind::kLanguage, &why);
  std::string languageNote;
  if (!content)
    languageNote = why == "missing" ? " (missing: built-in German texts)" : " (cannot be read: " + why + "; built-in German texts)";
  orv::Print("language:     " + platform::MapPath(file) + languageNote);
  if (!content) return;
  auto texts = platform::ParseLanguageFile(*content);
  orv::Print("texts:        " + std::to_string(texts.size()));
  int shown = 0;
  for (auto& [id, text] : texts) {
    if (shown++ == 5) break;
    orv::Print("  " + std::to_string(id) + "  " + platform::PrintableUtf8(text));
  }
}

orv::CommandRegistrar registrar(0, "info", [](CLI::App& app) {
  app.add_subcommand("info", "Show the ORV root, the configuration and the language texts read")->callback(Info);
});

}  // namespace
