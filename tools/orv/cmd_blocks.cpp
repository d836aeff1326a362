// orv blocks LIBRARY MODE: calls a block template library's Baustein (or,
// with --zava, BauZava, as the add-ins do) the way the add-ins call their
// libraries (load, call once, unload) and says where the block went, or why
// none was written. Mode 0 shows the dialog of buttons.
#include <strings.h>

#include <iostream>
#include <memory>

#include "platform/cam_run_lock.h"
#include "platform/cp1252.h"
#include "platform/diagnostic_lines.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/orv/command.h"
#include "tools/orv/controls.h"
#include "tools/orv/front_end.h"
#include "ui/windows_codes.h"

namespace {

struct LibraryRow {
  const char* control;  // one of its names
  const char* name;     // the library's, which orv blocks takes too
  const char* library;
  int endMode;  // BauZava's mode that writes the end block; 0 and 1 write in both exports
};
constexpr LibraryRow kLibraries[] = {
    {"mt640pro", "Mt640ProBlocks", "C:\\ORV\\Edit\\Mt640ProBlocks.dll", 4},
    {"mt640", "Mt640Blocks", "C:\\ORV\\Edit\\Mt640Blocks.dll", 5},
};
constexpr const char* kBlockTemplateFile = "C:\\ORV\\TMP\\BAU.IBA";
constexpr const char* kTmpFolder = "C:\\ORV\\TMP";

struct Options {
  std::string library;
  int mode = 0;
  bool zava = false;
  orv::FrontEndOptions ui;
};

// The block libraries by their controls.
orv::Offers LibraryOffers() {
  orv::Offers offers;
  for (const LibraryRow& row : kLibraries) offers.emplace_back(row.control, row.name);
  return offers;
}
orv::OfferRegistrar offers(30, "blocks", LibraryOffers);

// A control's name, or the library's own.
const LibraryRow& ChooseLibrary(const std::string& name) {
  for (const LibraryRow& row : kLibraries)
    if (strcasecmp(row.name, name.c_str()) == 0) return row;
  return kLibraries[orv::ChooseControl("blocks", name, LibraryOffers())];
}

// Says why nothing was written, and ends with exit code 1.
[[noreturn]] void NothingWritten(const std::string& why) {
  orv::Print("no block written: " + why);
  throw orv::CommandExit{1};
}

void Blocks(const Options& options) {
  const LibraryRow* row = &ChooseLibrary(options.library);
  const char* exportName = options.zava ? "BauZava" : "Baustein";
  orv::LoadedExport entry = orv::LoadExportOrFail(row->library, exportName);
  // BAU.IBA is a CAM run's block template file too: not while one runs.
  platform::CamRunLock run;
  if (run.Refused()) throw orv::CommandError(run.Why());
  int result = 0;
  std::optional<int> ended;
  // What the library says (why a write failed) comes before orv's own line.
  auto call = [&] {
    std::vector<std::string> said;
    {
      platform::DiagnosticLines collected;
      result = entry.As<int (*)(int)>()(options.mode);
      said = std::move(collected.lines);
    }
    orv::QuoteDiagnostics(std::string("blocks ") + row->name, said);
  };
  // Only the dialog needs a front end.
  if (options.mode == 0) {
    ended = orv::RunUnderFrontEnd(options.ui, call);
  } else {
    call();
  }
  std::string host = platform::MapPath(kBlockTemplateFile);
  if (result != 0) {
    orv::Print(std::string("wrote ") + kBlockTemplateFile + " (" + host + ")");
    return;
  }
  bool writes = options.mode == 0 || options.mode == 1 || (options.zava && options.mode == row->endMode);
  if (!writes)
    NothingWritten("mode " + std::to_string(options.mode) + " of " + exportName + " in " + row->name +
                   " writes nothing");
  if (!platform::IsFolder(kTmpFolder))
    NothingWritten("the folder " + std::string(kTmpFolder) + " (" + platform::MapPath(kTmpFolder) + ") is missing");
  if (ended && *ended != ui::IDOK) NothingWritten("cancelled");
  std::string why = platform::WhyNotWritable(kBlockTemplateFile);
  NothingWritten("cannot write " + std::string(kBlockTemplateFile) + " (" + host + ")" + (why.empty() ? "" : ": " + why));
}

orv::CommandRegistrar registrar(30, "blocks", [](CLI::App& app) {
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("blocks", "Write a block template with a block library (Baustein export)");
  cmd->add_option("library", options->library, "The library's control, " + orv::OfferedNames(LibraryOffers()) + ", or its name, Mt640ProBlocks or Mt640Blocks (any case)")->required();
  cmd->add_option("mode", options->mode,
                  "0 the dialog of buttons, 1 the common unit; with --zava also 4 (Mt640ProBlocks) or 5 "
                  "(Mt640Blocks) the end block; other modes write nothing")
      ->required();
  cmd->add_flag("--zava", options->zava, "Call BauZava, as the CAM-link add-ins do (some buttons disabled)");
  orv::AddFrontEndOptions(*cmd, options->ui);
  cmd->callback([options] { Blocks(*options); });
});

}  // namespace
