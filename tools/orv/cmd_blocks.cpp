// orv blocks LIBRARY MODE: calls a block template library's Baustein the way
// the add-ins call their libraries (load, call once, unload) and says where
// the block went. Mode 0 shows the dialog of buttons.
#include <iostream>
#include <memory>

#include "platform/paths.h"
#include "tools/orv/command.h"
#include "tools/orv/front_end.h"

namespace {

struct LibraryRow {
  const char* name;
  const char* library;
};
constexpr LibraryRow kLibraries[] = {
    {"Mt640ProBlocks", "C:\\ORV\\Edit\\Mt640ProBlocks.dll"},
    {"Mt640Blocks", "C:\\ORV\\Edit\\Mt640Blocks.dll"},
};
constexpr const char* kBlockTemplateFile = "C:\\ORV\\TMP\\BAU.IBA";

struct Options {
  std::string library;
  int mode = 0;
  orv::FrontEndOptions ui;
};

void Blocks(const Options& options) {
  const LibraryRow* row = nullptr;
  for (const LibraryRow& candidate : kLibraries)
    if (options.library == candidate.name) row = &candidate;
  if (row == nullptr) throw orv::CommandError("unknown block library " + options.library);
  orv::LoadedExport baustein = orv::LoadExportOrFail(row->library, "Baustein");
  int result = 0;
  auto call = [&] { result = baustein.As<int (*)(int)>()(options.mode); };
  // Only the dialog needs a front end.
  if (options.mode == 0) {
    orv::RunUnderFrontEnd(options.ui, call);
  } else {
    call();
  }
  if (result == 0) {
    std::cout << "no block written\n";
    throw orv::CommandExit{1};
  }
  std::cout << "block written to " << platform::MapPath(kBlockTemplateFile) << "\n";
}

orv::CommandRegistrar registrar(30, [](CLI::App& app) {
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("blocks", "Write a block template with a block library (Baustein export)");
  cmd->add_option("library", options->library, "The library: Mt640ProBlocks, Mt640Blocks")->required();
  cmd->add_option("mode", options->mode, "0 the dialog of buttons, 1 the common unit; other modes write nothing")
      ->required();
  orv::AddFrontEndOptions(*cmd, options->ui);
  cmd->callback([options] { Blocks(*options); });
});

}  // namespace
