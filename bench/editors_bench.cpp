// Each block editor through its start export, under the script front end:
// opening a large block in the main block dialog, confirming one line in its
// line dialog and confirming the block. The cost should grow linearly with
// the block.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/library.h"
#include "platform/testing/temp_root.h"
#include "ui/script/driver.h"

namespace {

std::string Row(std::string text, const char* code) {
  text.resize(131, ' ');
  return text + code + "\n";
}

struct Editor {
  const char* buildPath;
  const char* systemPath;
  const char* entry;
  int mainDialog;  // its list has the same id
  // The unit row that the script confirms, its line dialog, and the
  // sequence rows that fill the block.
  const char* unitText;
  const char* unitCode;
  int lineDialog;
  const char* sequenceCode;
};

// A unit with a long sequence below it.
std::string Block(const Editor& e, int lines) {
  std::string block = Row(std::string(131, '-'), "0000") + Row("ENr.", "0000") + Row(e.unitText, e.unitCode) +
                      Row("SNr.", "0000");
  for (int i = 1; i <= lines - 4; ++i) block += Row(" " + std::to_string(i), e.sequenceCode);
  return block;
}

void OpenConfirm(benchmark::State& state, const Editor& e) {
  orvtest::TempRoot root;
  root.LinkFromBuild(e.buildPath);
  auto library = platform::Library::Load(e.systemPath);
  if (!library) {
    state.SkipWithError("cannot load the editor");
    return;
  }
  auto edit = library->ExportAs<char* (*)(const char*)>(e.entry);
  std::string block = Block(e, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ui::script::Driver driver;
    driver.Expect(e.mainDialog).Select(e.mainDialog, 2).Expect(e.lineDialog).Ok().Expect(e.mainDialog).Ok();
    char* out = edit(block.c_str());
    if (!driver.Finished() || out == nullptr || std::string(out) != block) {
      // The benchmark library keeps the pointer: the report goes to standard error.
      std::fprintf(stderr, "%s: %s\n", e.entry, driver.Report().c_str());
      state.SkipWithError("the scripted edit did not run");
      std::free(out);
      break;
    }
    std::free(out);
  }
  state.SetComplexityN(state.range(0));
}

const Editor kTPlus{"Edit/TPlusEditor.so", "C:\\ORV\\Edit\\TPlusEditor.dll", "EditTplusStart", 3000,
                    "1       MNL", "1800", 11023, "5600"};
const Editor kT2{"Edit/T2Editor.so", "C:\\ORV\\Edit\\T2Editor.dll", "EditT2Start", 3000, "1 WEL", "8400", 11010, "1000"};
const Editor kT32{"Edit/T32Editor.so", "C:\\ORV\\Edit\\T32Editor.dll", "EditT32Start", 3000, "1       MNL", "1800", 11023, "5600"};
const Editor kSmartM{"Edit/SmartMEditor.so", "C:\\ORV\\Edit\\SmartMEditor.dll", "EditSmartMStart", 11000,
                     "1     UNTER PR   12", "0500", 11047, "A500"};
const Editor kM640{"Edit/M640Editor.so", "C:\\ORV\\Edit\\M640Editor.dll", "Edit640MStart", 11000,
                   "1     UNTER PR   12", "0500", 11047, "A500"};
const Editor kMt640Pro{"Edit/Mt640ProEditor.so", "C:\\ORV\\Edit\\Mt640ProEditor.dll", "Edit640MTPStart", 3000,
                       "1     UNTER PR   12", "0500", 3009, "A500"};

}  // namespace

#define ORV_EDITOR_BENCH(name, editor)                                                                   \
  BENCHMARK_CAPTURE(OpenConfirm, name, editor)->RangeMultiplier(2)->Range(1250, 10000)->Complexity(benchmark::oN) \
      ->Unit(benchmark::kMillisecond)
ORV_EDITOR_BENCH(TPlus, kTPlus);
ORV_EDITOR_BENCH(T2, kT2);
ORV_EDITOR_BENCH(T32, kT32);
ORV_EDITOR_BENCH(SmartM, kSmartM);
ORV_EDITOR_BENCH(M640, kM640);
ORV_EDITOR_BENCH(Mt640Pro, kMt640Pro);

BENCHMARK_MAIN();
