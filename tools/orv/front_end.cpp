#include "tools/orv/front_end.h"

#include <unistd.h>

#include <climits>
#include <iostream>
#include <memory>
#include <optional>

#include "platform/files.h"
#include "platform/library.h"
#include "platform/paths.h"
#include "platform/printable.h"
#include "platform/text_file.h"
#include "tools/orv/command.h"
#include "ui/script/driver.h"
#include "ui/script/transcript.h"
#include "ui/terminal/front_end_module.h"

namespace orv {

namespace {

void PrintTranscript(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Print(platform::PrintableUtf8(line));
}

void PrintErrors(const std::string& script, const std::vector<std::string>& errors) {
  for (const std::string& line : errors)
    if (!line.empty()) PrintError(script + ": " + platform::PrintableUtf8(line));
}

// The module lies in the library folder beside orv's own folder: lib/ in a
// build tree, lib/orv/ where it is installed.
std::unique_ptr<platform::Library> LoadTerminalModule(std::string* why) {
  char self[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    std::string prefix = platform::FolderOf(platform::FolderOf(self));
    for (const char* folder : {"/lib/", "/lib/orv/"}) {
      std::string beside = prefix + folder + ui::terminal::kFrontEndModule;
      if (::access(beside.c_str(), F_OK) != 0) continue;
      if (auto module = platform::Library::Load(beside, why)) return module;
    }
  }
  return platform::Library::Load(ui::terminal::kFrontEndModule, why);
}

// Throws CommandError when there is no terminal that can show dialogs.
std::unique_ptr<ui::FrontEnd> TerminalFrontEnd() {
  if (!::isatty(STDIN_FILENO)) throw CommandError("no terminal and no --script: cannot show dialogs");
  std::string why;
  // Loaded once and kept to the end: the front end's code lives in it.
  static platform::Library* module = LoadTerminalModule(&why).release();
  if (module == nullptr) throw CommandError("cannot load the terminal front end: " + why);
  auto create = module->ExportAs<ui::terminal::CreateFrontEndFn>(ui::terminal::kFrontEndEntry);
  if (create == nullptr) throw CommandError("cannot load the terminal front end");
  std::unique_ptr<ui::FrontEnd> terminal(create(&why));
  if (!terminal) throw CommandError("terminal: " + why + "; cannot show dialogs");
  return terminal;
}

}  // namespace

void AddFrontEndOptions(CLI::App& command, FrontEndOptions& options) {
  command.add_option("--script", options.script, "Answer the dialogs from a script file (docs/ui-script.md)")
      ->type_name("FILE");
  command.add_flag("--transcript", options.transcript, "Print the dialogs and message boxes shown");
}

std::optional<int> RunUnderFrontEnd(const FrontEndOptions& options, const std::function<void()>& call) {
  if (!options.script.empty()) {
    std::string why;
    std::optional<std::string> text = platform::ReadFile(options.script, platform::FileKind::kScript, &why);
    if (!text) throw CommandError("cannot read script " + options.script + ": " + why);
    ui::script::Driver driver;
    if (!driver.Load(*text)) {
      PrintErrors(options.script, driver.Errors());
      throw CommandExit{2};
    }
    ui::script::Recorder recorder(driver);
    {
      ui::ScopedFrontEnd installed(&recorder);
      call();
    }
    if (options.transcript) PrintTranscript(driver.Transcript());
    if (!driver.Finished()) {
      PrintErrors(options.script, platform::SplitTextLines(driver.Report()));
      throw CommandExit{1};
    }
    return recorder.OuterResult();
  }
  std::unique_ptr<ui::FrontEnd> terminal = TerminalFrontEnd();
  ui::script::Recorder recorder(*terminal);
  {
    ui::ScopedFrontEnd installed(&recorder);
    call();
  }
  if (options.transcript) PrintTranscript(recorder.Lines());
  return recorder.OuterResult();
}

}  // namespace orv
