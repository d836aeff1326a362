#include "tools/orv/front_end.h"

#include <unistd.h>

#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "tools/orv/command.h"
#include "ui/script/driver.h"
#include "ui/script/transcript.h"

namespace orv {

namespace {

void PrintTranscript(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::cout << platform::Cp1252ToUtf8(line) << "\n";
}

void PrintErrors(const std::string& script, const std::string& report) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) std::cerr << "orv: " << script << ": " << platform::Cp1252ToUtf8(line) << "\n";
}

std::unique_ptr<ui::FrontEnd> TerminalFrontEnd() {
#ifdef ORV_HAVE_TERMINAL
  return ui::terminal::CreateFrontEnd();
#else
  return nullptr;
#endif
}

}  // namespace

void AddFrontEndOptions(CLI::App& command, FrontEndOptions& options) {
  command.add_option("--script", options.script, "Answer the dialogs from a script file (docs/ui-script.md)")
      ->type_name("FILE");
  command.add_flag("--transcript", options.transcript, "Print the dialogs and message boxes shown");
}

void RunUnderFrontEnd(const FrontEndOptions& options, const std::function<void()>& call) {
  if (!options.script.empty()) {
    std::optional<std::string> text = platform::ReadFile(options.script);
    if (!text) throw CommandError("cannot read script " + options.script);
    ui::script::Driver driver;
    if (!driver.Load(*text)) {
      for (const std::string& e : driver.Errors())
        std::cerr << "orv: " << options.script << ": " << platform::Cp1252ToUtf8(e) << "\n";
      throw CommandExit{2};
    }
    call();
    if (options.transcript) PrintTranscript(driver.Transcript());
    if (!driver.Finished()) {
      PrintErrors(options.script, driver.Report());
      throw CommandExit{1};
    }
    return;
  }
  std::unique_ptr<ui::FrontEnd> terminal = ::isatty(STDIN_FILENO) ? TerminalFrontEnd() : nullptr;
  if (!terminal) throw CommandError("no terminal and no --script: cannot show dialogs");
  ui::script::Recorder recorder(*terminal);
  {
    ui::ScopedFrontEnd installed(&recorder);
    call();
  }
  if (options.transcript) PrintTranscript(recorder.Lines());
}

}  // namespace orv
