// Test support: running a command (the orv tool) and collecting its output.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvtest {

struct CommandRun {
  int code;         // exit code, -1 when killed
  std::string out;  // standard output
  std::string err;  // standard error
};

// One word for the shell, whatever it holds (a clone in "/home/j doe").
std::string ShellQuote(std::string_view word);
// Runs a shell command line; `input` goes to its standard input.
CommandRun RunCommand(const std::string& commandLine, const std::string& input = "");
// The orv tool of this build, followed by the arguments.
CommandRun RunOrv(const std::string& arguments, const std::string& input = "");
// The same under a file-size limit of `bytes` (as `ulimit -f`), with its
// output on pipes, which the limit does not cover. Arguments are split at
// blanks.
CommandRun RunOrvUnderFileLimit(const std::string& arguments, long bytes);

// Runs `work` in a child process as a user other than root (nobody, where
// the tests run as root, since root passes every permission check) and
// returns its exit code; nothing, with `why`, when no such user can be had
// or it cannot reach the folders `reached` (a build in a private folder).
std::optional<int> RunAsOtherUser(const std::function<int()>& work, const std::vector<std::string>& reached,
                                  std::string* why);
// A shell command line run so, as RunCommand runs it; the build and the
// sources are to be reached as well.
std::optional<CommandRun> RunCommandAsOtherUser(const std::string& commandLine, std::vector<std::string> reached,
                                                std::string* why);

}  // namespace orvtest
