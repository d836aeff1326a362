// The frame of `orv`: subcommands register themselves, errors become one line
// on standard error and exit code 2.
#pragma once
#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Declares a subcommand; `order` sorts the help listing.
struct CommandRegistrar {
  CommandRegistrar(int order, std::function<void(CLI::App&)> setup);
};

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

// A program text file read as CP1252 text in text mode (CR LF accepted).
std::string ReadInputText(const std::string& path);

// Calls an export that returns a malloc'd string and takes ownership.
std::string TakeResultString(char* result);

}  // namespace orv
