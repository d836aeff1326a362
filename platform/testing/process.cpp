#include "platform/testing/process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/testing/temp_root.h"

namespace orvtest {

CommandRun RunCommand(const std::string& commandLine, const std::string& input) {
  namespace fs = std::filesystem;
  std::string base = MakeScratchFolder("orv-run");
  if (base.empty()) return {-1, "", "mkdtemp failed"};
  std::string in = base + "/in", out = base + "/out", err = base + "/err";
  { std::ofstream(in, std::ios::binary) << input; }
  std::string full = "(" + commandLine + ") <" + in + " >" + out + " 2>" + err;
  int status = std::system(full.c_str());
  CommandRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
  std::error_code ignored;
  fs::remove_all(base, ignored);
  return run;
}

CommandRun RunOrv(const std::string& arguments, const std::string& input) {
  return RunCommand(std::string(ORV_BINARY_DIR) + "/bin/orv " + arguments, input);
}

CommandRun RunOrvUnderFileLimit(const std::string& arguments, long bytes) {
  std::vector<std::string> args{std::string(ORV_BINARY_DIR) + "/bin/orv"};
  std::istringstream words(arguments);
  for (std::string word; words >> word;) args.push_back(word);
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {-1, "", "pipe failed"};
  pid_t child = ::fork();
  if (child == 0) {
    rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    for (int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  auto drain = [](int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
  };
  // The outputs are short: each fits in its pipe while the other is read.
  std::string outText = drain(out[0]);
  std::string errText = drain(err[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, outText, errText};
}

}  // namespace orvtest
