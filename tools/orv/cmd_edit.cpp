// orv edit EDITOR FILE: edits a block file in a block editor library, the way
// the system's callers do, and writes the file back only when it changed.
#include <memory>

#include "platform/text_file.h"
#include "tools/orv/command.h"
#include "tools/orv/front_end.h"

namespace {

// One row per editor library.
struct EditorRow {
  const char* name;
  const char* library;
  const char* entry;
};
constexpr EditorRow kEditors[] = {
    {"matrix_i", "C:\\ORV\\Edit\\MatrixIEditor.dll", "EditMatrixEStart"},
    {"t_plus", "C:\\ORV\\Edit\\TPlusEditor.dll", "EditTplusStart"},
    {"mt640pro", "C:\\ORV\\Edit\\Mt640ProEditor.dll", "Edit640MTPStart"},
    {"smart_m", "C:\\ORV\\Edit\\SmartMEditor.dll", "EditSmartMStart"},
    {"t2", "C:\\ORV\\Edit\\T2Editor.dll", "EditT2Start"},
};

struct Options {
  std::string editor;
  std::string file;
  orv::FrontEndOptions ui;
};

void Edit(const Options& options) {
  const EditorRow* row = nullptr;
  for (const EditorRow& candidate : kEditors)
    if (options.editor == candidate.name) row = &candidate;
  if (row == nullptr) throw orv::CommandError("unknown editor " + options.editor);
  std::string text = orv::ReadInputText(options.file);
  orv::LoadedExport entry = orv::LoadExportOrFail(row->library, row->entry);
  orv::RunUnderFrontEnd(options.ui, [&] {
    std::string result = orv::TakeResultString(entry.As<char* (*)(const char*)>()(text.c_str()));
    if (result != text && !platform::WriteTextFile(options.file, result))
      throw orv::CommandError("cannot write " + options.file + "; it is as it was");
  });
}

orv::CommandRegistrar registrar(20, [](CLI::App& app) {
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("edit", "Edit a block file in a block editor (interactive, or by a script)");
  cmd->add_option("editor", options->editor, "The editor: matrix_i, t_plus, mt640pro, smart_m, t2")->required();
  cmd->add_option("file", options->file, "The block file (CP1252 text); written back when it changed")->required();
  orv::AddFrontEndOptions(*cmd, options->ui);
  cmd->callback([options] { Edit(*options); });
});

}  // namespace
