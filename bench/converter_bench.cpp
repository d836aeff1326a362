// Converting a 100 MB M32 program file with CimcoConverterStart, against
// `xxd -p` writing the plain hex of the same file, both as a whole: reading,
// converting and writing (the converter also puts its file in place and
// deletes the program file; xxd pays for starting its process).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/files.h"
#include "platform/library.h"

namespace {

namespace fs = std::filesystem;
constexpr std::size_t kFileSize = 100'000'000;
using StartFn = char* (*)(const char*, const char*);

struct Workspace {
  std::string folder;
  std::string master;   // the program file, kept for every run
  std::string program;  // the converter's input, a link to the master
  std::string mzk;

  Workspace() {
    std::string pattern = (fs::temp_directory_path() / "orv-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    master = folder + "/master.M3M";
    program = folder + "/4711.M3M";
    mzk = folder + "/4711.MZK";
    // A header as the M32 encoder writes it, then 50-byte records of noise.
    std::string file(kFileSize, '\0');
    file[32] = 0x21;
    file[44] = 0x01;
    file.replace(80, 10, "BENCHMARK1");
    file[136] = 0x01;
    std::mt19937_64 rng(4711);
    for (std::size_t i = 250; i + 8 <= file.size(); i += 8) {
      std::uint64_t r = rng();
      std::memcpy(file.data() + i, &r, 8);
    }
    if (!platform::WriteFileWhole(master, file)) std::abort();
  }
  ~Workspace() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

Workspace& Space() {
  static Workspace space;
  return space;
}

void BM_CimcoConverterStart(benchmark::State& state) {
  Workspace& space = Space();
  auto library = platform::Library::Load(std::string(ORV_BUILD_ROOT) + "/KONVERT/CimcoConverter.so");
  StartFn start = library ? library->ExportAs<StartFn>("CimcoConverterStart") : nullptr;
  if (start == nullptr) {
    state.SkipWithError("CimcoConverter not built");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(space.mzk);
    if (::link(space.master.c_str(), space.program.c_str()) != 0) std::abort();
    state.ResumeTiming();
    std::free(start(space.program.c_str(), "M32"));
  }
  if (!fs::exists(space.mzk) || fs::exists(space.program)) state.SkipWithError("no MZK file written");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}

void BM_XxdPlain(benchmark::State& state) {
  Workspace& space = Space();
  std::string command = "xxd -p " + space.master + " > " + space.folder + "/xxd.out";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("xxd failed");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}

BENCHMARK(BM_CimcoConverterStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_XxdPlain)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
