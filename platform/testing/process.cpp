#include "platform/testing/process.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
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

std::string ShellQuote(std::string_view word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

CommandRun RunOrv(const std::string& arguments, const std::string& input) {
  return RunCommand(ShellQuote(std::string(ORV_BINARY_DIR) + "/bin/orv") + " " + arguments, input);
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

namespace {
// What the child exits with when it could not become the other user, or
// cannot reach a folder it needs.
constexpr int kCannotSwitch = 125, kCannotReach = 124;
}  // namespace

std::optional<int> RunAsOtherUser(const std::function<int()>& work, const std::vector<std::string>& reached,
                                  std::string* why) {
  bool root = ::geteuid() == 0;
  const passwd* nobody = root ? ::getpwnam("nobody") : nullptr;
  if (root && nobody == nullptr) {
    *why = "running as root, and there is no user nobody to run as";
    return std::nullopt;
  }
  uid_t uid = root ? nobody->pw_uid : 0;
  gid_t gid = root ? nobody->pw_gid : 0;
  pid_t child = ::fork();
  if (child < 0) {
    *why = "cannot fork";
    return std::nullopt;
  }
  if (child == 0) {
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) ::_exit(kCannotSwitch);
    for (const std::string& folder : reached)
      if (::access(folder.c_str(), X_OK) != 0) ::_exit(kCannotReach);
    ::_exit(work());
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotSwitch) {
    *why = "running as root, and cannot switch to the user nobody";
    return std::nullopt;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotReach) {
    *why = "the other user cannot reach one of the folders the test needs:";
    for (const std::string& folder : reached) *why += " " + folder;
    return std::nullopt;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<CommandRun> RunCommandAsOtherUser(const std::string& commandLine, std::vector<std::string> reached,
                                                std::string* why) {
  reached.push_back(ORV_BINARY_DIR);
  reached.push_back(ORV_SOURCE_DIR);
  namespace fs = std::filesystem;
  std::string base = MakeScratchFolder("orv-run");
  if (base.empty()) {
    *why = "mkdtemp failed";
    return std::nullopt;
  }
  std::string out = base + "/out", err = base + "/err";
  // Opened before the switch: the folder is this user's alone.
  int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::optional<int> code = RunAsOtherUser(
      [&] {
        int in = ::open("/dev/null", O_RDONLY);
        if (in < 0 || outFd < 0 || errFd < 0) return 127;
        ::dup2(in, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        ::execl("/bin/sh", "sh", "-c", commandLine.c_str(), static_cast<char*>(nullptr));
        return 127;
      },
      reached, why);
  if (outFd >= 0) ::close(outFd);
  if (errFd >= 0) ::close(errFd);
  std::optional<CommandRun> run;
  if (code) run = CommandRun{*code, ReadBytes(out), ReadBytes(err)};
  std::error_code ignored;
  fs::remove_all(base, ignored);
  return run;
}

}  // namespace orvtest
