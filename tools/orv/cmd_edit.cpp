// orv edit EDITOR FILE: edits a block file in a block editor library, the way
// the system's callers do, and writes the file back only when it changed.
#include <iostream>
#include <memory>
#include <optional>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "tools/orv/command.h"
#include "ui/front_end.h"
#include "ui/script/driver.h"
#include "ui/script/transcript.h"

// The terminal front end joins the build (and orv links it) with its folder.
#if __has_include("ui/terminal/CMakeLists.txt")
#define ORV_EDIT_TERMINAL 1
#endif

namespace {

// One row per editor library.
struct EditorRow {
  const char* name;
  const char* library;
  const char* entry;
};
constexpr EditorRow kEditors[] = {
    {"matrix_i", "C:\\ORV\\Edit\\MatrixIEditor.dll", "EditMatrixEStart"},
};

struct Options {
  std::string editor;
  std::string file;
  std::string script;
  bool transcript = false;
};

void PrintTranscript(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::cout << platform::Cp1252ToUtf8(line) << "\n";
}

void Edit(const Options& options) {
  const EditorRow* row = nullptr;
  for (const EditorRow& candidate : kEditors)
    if (options.editor == candidate.name) row = &candidate;
  if (row == nullptr) throw orv::CommandError("unknown editor " + options.editor);
  std::string text = orv::ReadInputText(options.file);
  orv::LoadedExport entry = orv::LoadExportOrFail(row->library, row->entry);

  std::unique_ptr<ui::script::Driver> driver;
  std::unique_ptr<ui::FrontEnd> terminal;
  std::unique_ptr<ui::script::Recorder> recorder;
  std::optional<ui::ScopedFrontEnd> installed;
  if (!options.script.empty()) {
    std::optional<std::string> script = platform::ReadTextFile(options.script);
    if (!script) throw orv::CommandError("cannot read script file " + options.script);
    driver = std::make_unique<ui::script::Driver>();
    if (!driver->Load(*script)) {
      std::string errors;
      for (const std::string& error : driver->Errors()) errors += "\n" + error;
      throw orv::CommandError("script " + options.script + " does not parse:" + errors);
    }
  } else {
#ifdef ORV_EDIT_TERMINAL
    terminal = ui::terminal::CreateFrontEnd();
#else
    throw orv::CommandError("this build has no terminal front end; give --script FILE");
#endif
    recorder = std::make_unique<ui::script::Recorder>(*terminal);
    installed.emplace(recorder.get());
  }

  std::string result = orv::TakeResultString(entry.As<char* (*)(const char*)>()(text.c_str()));
  installed.reset();

  bool finished = !driver || driver->Finished();
  if (options.transcript) PrintTranscript(driver ? driver->Transcript() : recorder->Lines());
  if (!finished) {
    std::string report = platform::Cp1252ToUtf8(driver->Report());
    std::cerr << report << (report.empty() || report.back() != '\n' ? "\n" : "");
  }
  if (result != text && !platform::WriteTextFile(options.file, result))
    throw orv::CommandError("cannot write " + options.file + "; it is as it was");
  if (!finished) throw orv::CommandExit{1};
}

orv::CommandRegistrar registrar(20, [](CLI::App& app) {
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("edit", "Edit a block file in a block editor (interactive, or by a script)");
  cmd->add_option("editor", options->editor, "The editor: matrix_i")->required();
  cmd->add_option("file", options->file, "The block file (CP1252 text); written back when it changed")->required();
  cmd->add_option("--script", options->script, "Answer the dialogs from this script file (docs/ui-script.md)");
  cmd->add_flag("--transcript", options->transcript, "Print every dialog and message shown");
  cmd->callback([options] { Edit(*options); });
});

}  // namespace
