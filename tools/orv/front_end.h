// Subcommands that call exports which show dialogs: the options that choose
// the front end, and the call under it.
//
//   orv::FrontEndOptions ui;
//   orv::AddFrontEndOptions(*command, ui);
//   ... callback: orv::RunUnderFrontEnd(ui, [&] { result = TakeResultString(start(text)); });
//
// --script FILE runs the call under the script front end (docs/ui-script.md);
// otherwise a terminal on standard input and a linked terminal front end show
// the dialogs (the terminal front end is loaded only then); with neither, or
// with a terminal of a type that cannot be used, the command ends at once
// with exit code 2.
// --transcript prints the dialogs and message boxes shown, one line each.
#pragma once
#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>

namespace orv {

struct FrontEndOptions {
  std::string script;
  bool transcript = false;
};

void AddFrontEndOptions(CLI::App& command, FrontEndOptions& options);

// Runs the call and returns how its outermost dialog ended (IDOK, IDCANCEL;
// nothing when it showed none). A script that does not parse ends the
// command with exit code 2, a run that does not fit the script with exit
// code 1, each error on standard error.
std::optional<int> RunUnderFrontEnd(const FrontEndOptions& options, const std::function<void()>& call);

}  // namespace orv
