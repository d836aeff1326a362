// Opening a large block in the Matrix I editor, inserting a line near its top
// (every following line is renumbered) and confirming: the cost should grow
// linearly with the block.
#include <benchmark/benchmark.h>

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

// An end unit with a long end sequence.
std::string Block(int lines) {
  std::string block = Row(std::string(131, '-'), "0000") + Row("ENr.", "0000") + Row("9     ENDE", "0400") +
                      Row("SNr.    DATEN1", "0000");
  for (int i = 1; i <= lines - 4; ++i) block += Row(" " + std::to_string(i), "A600");
  return block;
}

void BM_OpenInsertConfirm(benchmark::State& state) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/MatrixIEditor.so");
  auto library = platform::Library::Load("C:\\ORV\\Edit\\MatrixIEditor.dll");
  if (!library) {
    state.SkipWithError("cannot load the editor");
    return;
  }
  auto edit = library->ExportAs<char* (*)(const char*)>("EditMatrixEStart");
  std::string block = Block(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ui::script::Driver driver;
    driver.Expect(3000).Click(3004).Select(3000, 4).Ok();
    char* out = edit(block.c_str());
    if (!driver.Finished() || out == nullptr || std::string(out).size() != block.size() + 136)
      state.SkipWithError("the scripted edit did not run");
    std::free(out);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenInsertConfirm)->RangeMultiplier(2)->Range(1250, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
