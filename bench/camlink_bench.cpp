// The CAM link engine with the T Plus profile: writing a large result file,
// merging it into shape rows below the block, and the macro manager's join of
// a program of many macros. Each should grow linearly with its input.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/block_lines.h"
#include "camlink/engine/program_join.h"
#include "camlink/engine/result_file.h"
#include "camlink/engine/result_merge.h"
#include "camlink/t_plus/t_plus_profile.h"
#include "platform/testing/temp_root.h"

namespace {

std::string Line(std::string text, const char* code) {
  text.resize(131, ' ');
  return text + code + "\n";
}
const std::string kSeparator = Line(std::string(131, '-'), "0000");

// A turning contour of `records` lines and arcs in chains of 50.
std::string Result(int records) {
  std::string text;
  camlink::ResultWriter out(text);
  for (int i = 0, chain = 0; i < records; ++i) {
    if (i % 50 == 0) {
      if (chain > 0) out.EndChain(chain);
      out.StartChain(++chain);
    }
    double z = -i;
    if (i % 2 == 0) out.Record("LINIE", {20.0, z, 20.0, z - 1});
    else out.Record("VEX", {20.0, z, 0.5, 20.0, z - 1});
    if (i + 1 == records) out.EndChain(chain);
  }
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0, end; (end = text.find('\n', pos)) != std::string::npos; pos = end + 1)
    lines.push_back(text.substr(pos, end - pos));
  return lines;
}

void StartTPlus() {
  camlink::State() = camlink::AddInState();
  camlink::StartCall(camlink::TPlusProfile());
}

void ResultWrite(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = Result(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ResultWrite)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void ResultMerge(benchmark::State& state) {
  orvtest::TempRoot root;
  StartTPlus();
  std::string block = kSeparator + Line("ENr.  EINH  WERKST", "0000") + Line("1         AUS", "1000") +
                      Line("FNr.  FORM  SPT-X      SPT-Z", "0000") + Line(" 1", "5000") + kSeparator;
  std::vector<camlink::Row> listed = camlink::SplitRows(block);
  std::vector<std::string> result = Lines(Result(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::vector<camlink::Row> rows = camlink::MergeResult(listed, block, result, 0x10, "AUS", false);
    if (rows.size() < static_cast<std::size_t>(state.range(0))) {
      state.SkipWithError("the merge gave too few rows");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ResultMerge)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Macros of one unit block with 20 shape rows each, joined after a common
// unit; unit numbers go up to 999.
void ProgramJoin(benchmark::State& state) {
  std::string macro = kSeparator + Line("ENr.  EINH  WERKST", "0000") + Line("7         AUS", "1000") +
                      Line("FNr.  FORM  SPT-X      SPT-Z", "0000");
  for (int i = 1; i <= 20; ++i) macro += Line(" " + std::to_string(i) + "     LIN", "5000");
  std::vector<std::string> macroLines = Lines(macro + kSeparator);
  std::vector<std::string> common = Lines(Line("ENr.  MAT", "0000") + Line("0     ST37", "0100"));
  std::vector<std::string> end = Lines(Line("ENr.", "0000") + Line("9     ENDE", "0500"));
  const camlink::UnitRange stop[] = {{0x29, 0xFF}};
  for (auto _ : state) {
    camlink::ProgramJoin join(stop, "0500");
    join.Common(common);
    for (int i = 0; i < state.range(0); ++i)
      if (!join.Macro(macroLines)) state.SkipWithError("the units did not fit");
    if (!join.End(end)) state.SkipWithError("the end unit did not fit");
    benchmark::DoNotOptimize(join.lines.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ProgramJoin)->Arg(100)->Arg(400)->Arg(998)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
