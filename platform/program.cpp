#include "platform/program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"

extern char** environ;

namespace platform {

bool StartProgram(std::string_view program, const std::vector<std::string>& arguments) {
  std::string host = MapPath(program);
  std::vector<std::string> copies(arguments);
  std::vector<char*> argv;
  argv.push_back(host.data());
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The caller never waits for the program: an intermediate child starts it
  // and ends at once, so the program is nobody's child to reap and the
  // caller's own handling of SIGCHLD stays as it is.
  int report[2];
  if (::pipe(report) != 0) return false;
  pid_t middle = ::fork();
  if (middle < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (middle == 0) {
    ::close(report[0]);
    pid_t pid;
    char started = ::posix_spawn(&pid, host.c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? 1 : 0;
    (void)!::write(report[1], &started, 1);
    ::_exit(0);
  }
  ::close(report[1]);
  char started = 0;
  ssize_t got = ::read(report[0], &started, 1);
  ::close(report[0]);
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  return got == 1 && started == 1;
}

}  // namespace platform
