#include "platform/testing/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/testing/temp_root.h"

namespace orvtest {

CommandRun RunCommand(const std::string& commandLine, const std::string& input) {
  namespace fs = std::filesystem;
  std::string base = (fs::temp_directory_path() / "orv-run-XXXXXX").string();
  if (::mkdtemp(base.data()) == nullptr) return {-1, "", "mkdtemp failed"};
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

}  // namespace orvtest
