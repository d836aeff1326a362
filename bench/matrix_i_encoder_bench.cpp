// The Matrix I encoder: records per second of the engine on a program in
// memory, and `orv encode` of a 655-record program as a whole process against
// copying the same text file with cp.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "encoder/core/dispatch.h"
#include "encoder/matrix_i/matrix_i_format.h"
#include "platform/testing/temp_root.h"
#include "platform/text_file.h"

extern char** environ;

namespace {

constexpr int kRecords = 655;  // the most a program file can hold

// The sample program's units, repeated up to 655 records between its common
// unit and its end unit; title lines stay in as the editor writes them.
std::string LargeProgram() {
  std::optional<std::string> sample = platform::ReadTextFile(orvtest::SourcePath("samples/matrix_i/flansch.txt"), platform::FileKind::kProgramText);
  if (!sample) std::abort();
  std::string common, end;
  std::vector<std::pair<std::string, bool>> body;  // line, gives a record
  encoder::SplitProgramText(*sample, [&](std::string_view code, std::string_view line) {
    std::string text = std::string(line) + "\n";
    if (code == "0100")
      common = text;
    else if (code == "0400")
      end = text;
    else
      body.emplace_back(text, code != "0000");
  });
  std::string program = common;
  for (std::size_t i = 0, records = 2; records < kRecords; i = (i + 1) % body.size()) {
    program += body[i].first;
    records += body[i].second;
  }
  return program + end;
}

void EngineRecords(benchmark::State& state) {
  std::string program = LargeProgram();
  std::size_t records = 0;
  for (auto _ : state) {
    encoder::EncodeContext context(matrix_i::MatrixIFormat());
    matrix_i::MatrixIDispatch().EncodeText(context, program);
    records += context.recordCount();
    benchmark::DoNotOptimize(context.records.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
}
BENCHMARK(EngineRecords);

// Runs a program to its end with its output discarded.
void Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

struct ProgramFile {
  std::string folder, text;
  ProgramFile() {
    folder = (std::filesystem::temp_directory_path() / "orv-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    text = folder + "/program.txt";
    ::setenv("ORV_ROOT", ORV_BUILD_ROOT, 0);
    if (!platform::WriteTextFile(text, LargeProgram())) std::abort();
  }
  ~ProgramFile() { std::filesystem::remove_all(folder); }
};

void OrvEncodeProcess(benchmark::State& state) {
  ProgramFile program;
  std::string orv = std::string(ORV_BINARY_DIR) + "/bin/orv";
  for (auto _ : state) Run({orv, "encode", "matrix_i", program.text, "--out", program.folder + "/program.pbf"});
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(OrvEncodeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void CopyTextProcess(benchmark::State& state) {
  ProgramFile program;
  for (auto _ : state) Run({"cp", program.text, program.folder + "/copy.txt"});
}
BENCHMARK(CopyTextProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
