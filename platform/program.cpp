#include "platform/program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/paths.h"

extern char** environ;

namespace platform {

bool StartProgram(std::string_view program, const std::vector<std::string>& arguments) {
  // The caller never waits: let the system reap the child.
  static const bool reaping = [] {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_DFL;
    ignore.sa_flags = SA_NOCLDWAIT;
    return ::sigaction(SIGCHLD, &ignore, nullptr) == 0;
  }();
  (void)reaping;
  std::string host = MapPath(program);
  std::vector<char*> argv;
  argv.push_back(host.data());
  std::vector<std::string> copies(arguments);
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid;
  return ::posix_spawn(&pid, host.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

}  // namespace platform
