// The frame of `orv`: subcommands register themselves, errors become one line
// on standard error and exit code 2.
#pragma once
#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_caps.h"
#include "platform/library.h"

namespace orv {

// A failure that ends the command: printed as "orv: <what>", exit code 2.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Ends the command with an exit code after it has said what it had to say.
struct CommandExit {
  int code;
};

// Declares the subcommand `name`; `order` sorts the help listing.
struct CommandRegistrar {
  CommandRegistrar(int order, const char* name, std::function<void(CLI::App&)> setup);
};

// The index of `name` among `names`, matched without regard to ASCII case.
// Throws CommandError "unknown KIND NAME (known: a, b, c)" when none is.
std::size_t ChooseName(std::string_view kind, const std::string& name, const std::vector<std::string>& names);

// "" when the root is a folder this user can write, else why not and why it
// matters, for `orv info` and `orv cam` alike.
std::string RootNotWritable(const std::string& root);

// Every line orv prints goes through these: control bytes as \xHH
// (platform::Printable), so a name neither steers the terminal nor forges or
// cuts a line. Text of the system (CP1252) is made a line with
// platform::PrintableUtf8 first.
void Print(std::string_view line);       // standard output
void PrintError(std::string_view line);  // standard error, after "orv: "

// Prints what a library said on the diagnostics channel, each line after
// orv's own "orv: CONTEXT: ".
void QuoteDiagnostics(const std::string& context, const std::vector<std::string>& lines);

// A library's export, loaded the way the system's callers do it: map the
// Windows path, load, look up. The library stays loaded while this lives.
struct LoadedExport {
  std::unique_ptr<platform::Library> library;
  void* function = nullptr;
  template <class Fn>
  Fn As() const {
    return reinterpret_cast<Fn>(function);
  }
};
// Throws CommandError naming the library or the export.
LoadedExport LoadExportOrFail(std::string_view windowsPath, const char* exportName);

// A program or block text file read as CP1252 text in text mode (CR LF
// accepted). Throws CommandError with the reason when it cannot be read, and
// for a NUL byte, which the string interface would cut the text at, or a size
// past the kind's cap.
std::string ReadInputText(const std::string& path, platform::FileKind kind);
// Writes a text file whole (platform::WriteTextFile); throws CommandError
// "cannot write FILE: why; it is as it was" when it cannot.
void WriteOutputText(const std::string& path, const std::string& text);
// True when two host paths name one file: the same file (links followed) or
// names in one folder that differ only in case, which the system's callers
// take for one.
bool SameFile(const std::string& a, const std::string& b);

// Calls an export that returns a malloc'd string and takes ownership.
std::string TakeResultString(char* result);

}  // namespace orv
