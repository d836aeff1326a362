// orv: calls the suite's library exports from the command line, the way the
// system's own callers do.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <vector>

#include "platform/diagnostic.h"
#include "platform/output_check.h"
#include "platform/paths.h"
#include "platform/printable.h"
#include "tools/orv/command.h"
#include "tools/orv/controls.h"

namespace orv {
namespace {
struct Registered {
  int order;
  const char* name;
  std::function<void(CLI::App&)> setup;
};
std::vector<Registered>& Registry() {
  static std::vector<Registered> registry;
  return registry;
}
}  // namespace

CommandRegistrar::CommandRegistrar(int order, const char* name, std::function<void(CLI::App&)> setup) {
  Registry().push_back({order, name, std::move(setup)});
}

namespace {
// The subcommand the call names first, when it is one; else nothing. Only it
// is set up then: setting up every subcommand is most of orv's own start-up.
const char* CalledSubcommand(int argc, char** argv) {
  if (argc < 2) return nullptr;
  for (int i = 2; i < argc; ++i)
    if (std::strcmp(argv[i], "--help-all") == 0) return nullptr;
  for (const Registered& entry : Registry())
    if (std::strcmp(entry.name, argv[1]) == 0) return entry.name;
  return nullptr;
}

// A first argument that is neither an option nor a subcommand: the names
// that are.
void RefuseUnknownSubcommand(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-' || CalledSubcommand(argc, argv) != nullptr) return;
  std::vector<std::string> names;
  for (const Registered& entry : Registry()) names.emplace_back(entry.name);
  ChooseName("subcommand", argv[1], names);
}

// `--root ""` (an unset variable) would read as `--root` alone, and a
// subcommand after it would run in another root.
void RefuseEmptyRoot(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if ((std::strcmp(argv[i], "--root") == 0 && i + 1 < argc && argv[i + 1][0] == '\0') ||
        std::strcmp(argv[i], "--root=") == 0)
      throw CommandError("--root: an empty folder name; give the root's folder, or --root alone to print the root "
                         "in use");
}
}  // namespace

}  // namespace orv

namespace {

int Main(int argc, char** argv) {
  // Under a file-size limit a write then fails with EFBIG and is reported,
  // instead of the process dying with its new file half written.
  std::signal(SIGXFSZ, SIG_IGN);
  // What a library says that no subcommand collects is quoted after orv's own
  // prefix, as every line orv prints on standard error.
  platform::SetDiagnosticSink(
      [](const char* line, void*) { orv::PrintError(platform::PrintableUtf8(line)); }, nullptr);
  CLI::App app{"orv - prepares conversational part programs for Mazatrol controls.\n"
               "Calls the suite's libraries under the ORV root (orv info says which and why)."};
  app.require_subcommand(0, 1);
  app.set_help_all_flag("--help-all", "Help for every subcommand");
  app.set_version_flag("--version", std::string("orv ") + ORV_VERSION, "Print the suite's version");
  bool printRoot = false;
  app.add_option_function<std::vector<std::string>>(
         "--root",
         [&](const std::vector<std::string>& dirs) {
           if (dirs.empty() || dirs.front().empty()) printRoot = true;
           else ::setenv("ORV_ROOT", dirs.front().c_str(), 1);
         },
         "Use DIR as the ORV root for this call; alone, print the root in use")
      ->expected(0, 1)
      ->type_name("DIR")
      ->trigger_on_parse();

  auto& registry = orv::Registry();
  std::stable_sort(registry.begin(), registry.end(), [](auto& a, auto& b) { return a.order < b.order; });
  const char* called = orv::CalledSubcommand(argc, argv);
  for (auto& entry : registry)
    if (called == nullptr || entry.name == called) entry.setup(app);
  // After the subcommands, which would take it over.
  app.footer(orv::ControlTable());

  try {
    orv::RefuseUnknownSubcommand(argc, argv);
    orv::RefuseEmptyRoot(argc, argv);
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    // Not by app.exit, whose std::endl flush would lose the reason of a
    // failed write before the check at the end.
    orv::Print(e.what());
    return 0;
  } catch (const CLI::ParseError& e) {
    orv::PrintError(e.what());
    return 2;
  } catch (const orv::CommandError& e) {
    orv::PrintError(e.what());
    return 2;
  } catch (const orv::CommandExit& e) {
    return e.code;
  } catch (const std::bad_alloc&) {
    // Files written whole are replaced only on success: none is left cut.
    orv::PrintError("out of memory; the call was abandoned");
    return 2;
  }
  if (app.get_subcommands().empty()) {
    if (printRoot) {
      orv::Print(platform::RootFolder());
      return 0;
    }
    std::cout << app.help();
    return 0;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int code = Main(argc, argv);
  // A result line lost on a full device is no success.
  if (std::string unwritten = platform::UnwrittenOutput(); !unwritten.empty()) {
    orv::PrintError(unwritten);
    return 2;
  }
  return code;
}
