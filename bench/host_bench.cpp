// The CAD host stand-in on a large drawing: one open contour of lines, arcs,
// bulge polylines and splines, imported from DXF text through dxflib, chained
// from its middle entity, and walked and converted entity by entity through
// the add-in interface; arcs each on a plane of its own; pick scripts naming
// many entities of a large drawing. Each should grow linearly with the drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "host/chaining.h"
#include "host/dxf_import.h"
#include "host/testing/insert_drawings.h"
#include "host/host_api.h"
#include "host/pick_script.h"
#include "host/session.h"

namespace {

// `entities` pieces, each running one unit along x from the last one's end:
// a line, an arc below the axis, a polyline of a straight and a bulged
// segment (two entities), a cubic spline.
std::string Contour(int entities) {
  std::string dxf = "0\nSECTION\n2\nENTITIES\n";
  auto at = [](double v) { return std::to_string(v); };
  double x = 0;
  for (int i = 0, handle = 0x100; i < entities; ++handle, x += 1) {
    std::string h = "5\n" + [&] {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "%X", handle);
      return std::string(buffer);
    }() + "\n8\nKONTUR\n";
    switch (handle % 4) {
      case 0:
        dxf += "0\nLINE\n" + h + "10\n" + at(x) + "\n20\n0\n30\n0\n11\n" + at(x + 1) + "\n21\n0\n31\n0\n";
        ++i;
        break;
      case 1:
        dxf += "0\nARC\n" + h + "10\n" + at(x + 0.5) + "\n20\n0\n30\n0\n40\n0.5\n50\n180\n51\n360\n";
        ++i;
        break;
      case 2:
        dxf += "0\nLWPOLYLINE\n" + h + "90\n3\n70\n0\n10\n" + at(x) + "\n20\n0\n10\n" + at(x + 0.5) +
               "\n20\n0\n42\n0.5\n10\n" + at(x + 1) + "\n20\n0\n";
        i += 2;
        break;
      default:
        dxf += "0\nSPLINE\n" + h + "70\n8\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n" +
               "10\n" + at(x) + "\n20\n0\n30\n0\n10\n" + at(x + 0.3) + "\n20\n0.3\n30\n0\n10\n" + at(x + 0.7) +
               "\n20\n-0.3\n30\n0\n10\n" + at(x + 1) + "\n20\n0\n30\n0\n";
        ++i;
    }
  }
  return dxf + "0\nENDSEC\n0\nEOF\n";
}

std::string Hex(int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%X", n);
  return buffer;
}

// `entities` lines in a row along x, handles from 100.
std::string Lines(int entities) {
  std::string dxf = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < entities; ++i)
    dxf += "0\nLINE\n5\n" + Hex(0x100 + i) + "\n8\n0\n10\n" + std::to_string(i) + "\n20\n0\n11\n" +
           std::to_string(i + 1) + "\n21\n0\n";
  return dxf + "0\nENDSEC\n0\nEOF\n";
}

// `entities` circles, each on a plane of its own (normals spread over a cone).
std::string ArcsOnPlanes(int entities) {
  std::string dxf = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < entities; ++i) {
    double a = 6.283185307179586 * i / entities;
    dxf += "0\nCIRCLE\n5\n" + Hex(0x100 + i) + "\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n210\n" +
           std::to_string(std::cos(a)) + "\n220\n" + std::to_string(std::sin(a)) + "\n230\n0.5\n";
  }
  return dxf + "0\nENDSEC\n0\nEOF\n";
}

host::Drawing Imported(benchmark::State& state, const std::string& dxf) {
  host::DxfImport import = host::ImportDxfText(dxf, "contour.dxf");
  if (!import.drawing || !import.messages.empty()) {
    state.SkipWithError("the drawing did not import cleanly");
    return {};
  }
  return std::move(*import.drawing);
}

void DxfImport(benchmark::State& state) {
  std::string dxf = Contour(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    host::DxfImport import = host::ImportDxfText(dxf, "contour.dxf");
    benchmark::DoNotOptimize(import.drawing->entities.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dxf.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(DxfImport)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void DxfImportArcsOnPlanes(benchmark::State& state) {
  std::string dxf = ArcsOnPlanes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    host::DxfImport import = host::ImportDxfText(dxf, "planes.dxf");
    benchmark::DoNotOptimize(import.drawing->entities.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(DxfImportArcsOnPlanes)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Drawings whose inserts would do far more work than the file holds: the
// time stays in proportion to the file, whether the budget refuses the
// drawing or the refused copies stay within it.
void DxfImportHostileInserts(benchmark::State& state, std::string (*drawing)(int)) {
  std::string dxf = drawing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    host::DxfImport import = host::ImportDxfText(dxf, "hostile.dxf");
    benchmark::DoNotOptimize(import.messages.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dxf.size()));
  state.SetComplexityN(static_cast<std::int64_t>(dxf.size()));
}
BENCHMARK_CAPTURE(DxfImportHostileInserts, self_inserts, [](int n) { return hosttest::SelfInserts(n); })
    ->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DxfImportHostileInserts, missing_blocks_1000x1000,
                  [](int n) { return hosttest::MissingBlocks(n, 1000, 1000); })
    ->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DxfImportHostileInserts, nested_70_deep,
                  [](int n) { return hosttest::Nested(70, 1, n, n); })
    ->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DxfImportHostileInserts, spline_of_n_points_300x300,
                  [](int n) { return hosttest::SplineArray(n, 300, 300); })
    ->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// A pick script read against a drawing of `n` lines in a row.
void ReadScript(benchmark::State& state, const std::string& script, std::size_t chained) {
  host::Drawing drawing = Imported(state, Lines(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    host::ParsedPickScript parsed = host::ParsePickScript(script, drawing);
    if (!parsed.errors.empty() || (chained > 0 && parsed.steps[0].chains.back().elements.size() != chained))
      state.SkipWithError("the script did not read as it should");
  }
  state.SetComplexityN(state.range(0));
}
// The handle of the line `i` of `parts` parts along the row.
std::string Along(benchmark::State& state, int i, int parts) {
  return Hex(0x100 + static_cast<int>(static_cast<long>(i) * state.range(0) / parts));
}

// A `points` step naming 2,000 entities spread over the drawing.
void PickScriptPoints(benchmark::State& state) {
  std::string script = "points";
  for (int i = 0; i < 2000; ++i) script += " " + Along(state, i, 2000);
  ReadScript(state, script, 0);
}
BENCHMARK(PickScriptPoints)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Twenty `chain` steps, each from another line of the one long open chain.
void PickScriptChains(benchmark::State& state) {
  std::string script = "contours\n";
  for (int i = 0; i < 20; ++i) script += "chain " + Along(state, i, 20) + "\n";
  ReadScript(state, script + "end\n", static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(PickScriptChains)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Chaining from the middle walks forward to the contour's end, then
// backward to its start.
void ChainFromTheMiddle(benchmark::State& state) {
  host::Drawing drawing = Imported(state, Contour(static_cast<int>(state.range(0))));
  if (drawing.entities.empty()) return;
  const host::Entity& middle = drawing.entities[drawing.entities.size() / 2];
  for (auto _ : state) {
    host::Chain chain = host::ChainFrom(drawing, middle, false);
    if (chain.elements.size() != drawing.entities.size()) {
      state.SkipWithError("the chain did not take the whole contour");
      break;
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * drawing.entities.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ChainFromTheMiddle)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// What a picker does with each element of a chosen chain: its record, a walk
// to its middle from either end, and the point in the front view and back.
void CreepAndViews(benchmark::State& state) {
  host::Session::Current().SetDrawing(Imported(state, Contour(static_cast<int>(state.range(0)))));
  host::Drawing& drawing = host::Session::Current().drawing();
  for (auto _ : state) {
    for (host::Entity& entity : drawing.entities) {
      __ent record;
      get_ent_from_eptr(reinterpret_cast<db_list_ent_type*>(&entity), &record);
      for (char fromSecond : {0, 1}) {
        creep_rec creep;
        init_creep_info(&record, fromSecond, &creep);
        double point[3];
        creep_along_ent(&record, &creep, creep.length / 2, point);
        world_to_view(point, host::kFront, point);
        view_to_world(point, host::kFront, point);
        benchmark::DoNotOptimize(point);
      }
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * drawing.entities.size()));
  state.SetComplexityN(state.range(0));
  host::Session::Current().SetDrawing({});
}
BENCHMARK(CreepAndViews)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
