// orv edit EDITOR FILE: edits a block file in a block editor library, the way
// the system's callers do, and writes the file back only when it changed.
#include <iostream>
#include <memory>

#include "tools/orv/command.h"
#include "tools/orv/controls.h"
#include "tools/orv/front_end.h"
#include "ui/windows_codes.h"

namespace {

// One row per editor library: its two entries take a block text and return
// the edited one; the add-ins call the Zava one.
struct EditorRow {
  const char* name;
  const char* library;
  const char* start;
  const char* zava;
};
constexpr EditorRow kEditors[] = {
    {"matrix_i", "C:\\ORV\\Edit\\MatrixIEditor.dll", "EditMatrixEStart", "EditMatrixZava"},
    {"t_plus", "C:\\ORV\\Edit\\TPlusEditor.dll", "EditTplusStart", "EditTplusZava"},
    {"mt640pro", "C:\\ORV\\Edit\\Mt640ProEditor.dll", "Edit640MTPStart", "Edit640Zava"},
    {"smart_m", "C:\\ORV\\Edit\\SmartMEditor.dll", "EditSmartMStart", "EditSmartZava"},
    {"t2", "C:\\ORV\\Edit\\T2Editor.dll", "EditT2Start", "EditT2Zava"},
    {"m640", "C:\\ORV\\Edit\\M640Editor.dll", "Edit640MStart", "Edit640Zava"},
    {"t32", "C:\\ORV\\Edit\\T32Editor.dll", "EditT32Start", "EditT32Zava"},
};

// Each editor by its control, with its library's name.
orv::Offers EditorOffers() {
  orv::Offers offers;
  for (const EditorRow& e : kEditors) offers.emplace_back(e.name, orv::LibraryTitle(e.library));
  return offers;
}
orv::OfferRegistrar offers(20, "edit", EditorOffers);

struct Options {
  std::string editor;
  std::string file;
  bool zava = false;
  orv::FrontEndOptions ui;
};

void Edit(const Options& options) {
  const EditorRow* row = &kEditors[orv::ChooseControl("edit", options.editor, EditorOffers())];
  std::string text = orv::ReadInputText(options.file, platform::FileKind::kBlockText);
  orv::LoadedExport entry = orv::LoadExportOrFail(row->library, options.zava ? row->zava : row->start);
  std::string result;
  // A script that does not fit ends the command here: nothing is written.
  std::optional<int> ended = orv::RunUnderFrontEnd(
      options.ui, [&] { result = orv::TakeResultString(entry.As<char* (*)(const char*)>()(text.c_str())); });
  bool cancelled = ended && *ended != ui::IDOK;
  if (cancelled || result == text) {
    orv::Print((cancelled ? "cancelled; " : "") + options.file + " unchanged");
    return;
  }
  orv::WriteOutputText(options.file, result);
  orv::Print("wrote " + options.file);
}

orv::CommandRegistrar registrar(20, "edit", [](CLI::App& app) {
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("edit", "Edit a block file in a block editor (interactive, or by a script)");
  cmd->add_option("editor", options->editor, "The editor's control: " + orv::OfferedNames(EditorOffers()) + " (any case)")->required();
  cmd->add_option("file", options->file, "The block file (CP1252 text); written back when it changed")->required();
  cmd->add_flag("--zava", options->zava, "Call the editor's entry for the CAM-link add-ins (material buttons disabled)");
  orv::AddFrontEndOptions(*cmd, options->ui);
  cmd->callback([options] { Edit(*options); });
});

}  // namespace
