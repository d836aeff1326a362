// The terminal picking screen at 160 x 50 on a drawing of one open contour:
// a serpentine of lines, rows of short segments joined at their ends, so the
// drawing fills the screen and a chain pick takes every entity. Each
// benchmark times a key and the repaint that follows it, as a person waits
// for it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "host/terminal_picks.h"

namespace {

using host::PickerScreen;
using Key = PickerScreen::Key;

host::Drawing Serpentine(int entities) {
  host::Drawing d;
  int perRow = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(entities))));
  host::Vec3 at{0, 0, 0};
  int along = 0, row = 0;
  d.entities.reserve(static_cast<std::size_t>(entities));
  for (int i = 0; i < entities; ++i) {
    host::Entity e;
    e.kind = host::Kind::Line;
    char handle[16];
    std::snprintf(handle, sizeof handle, "%X", 0x100 + i);
    e.handle = handle;
    e.e1 = at;
    if (along < perRow) {
      at.x += row % 2 ? -1 : 1;
      ++along;
    } else {
      at.y += 1;
      along = 0;
      ++row;
    }
    e.e2 = at;
    d.entities.push_back(e);
  }
  return d;
}

// Full circles of radius 0.4 on a square grid one unit apart, as a plate of
// holes: each circle is an outline of 97 vertices.
host::Drawing Circles(int entities) {
  host::Drawing d;
  int perRow = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(entities))));
  for (int i = 0; i < entities; ++i) {
    host::Entity e;
    e.kind = host::Kind::Arc;
    e.handle = "C";
    e.center = {static_cast<double>(i % perRow), static_cast<double>(i / perRow), 0};
    e.radius = 0.4;
    e.sweep = 2 * host::kPi;
    host::SetArcEnds(d.views, e);
    d.entities.push_back(e);
  }
  return d;
}

struct Fixture {
  explicit Fixture(benchmark::State& state)
      : drawing(Serpentine(static_cast<int>(state.range(0)))),
        screen(drawing, host::kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen") {
    screen.Paint(canvas);
    state.SetComplexityN(state.range(0));
  }
  void Key(Key key) {
    screen.Press(key);
    screen.Paint(canvas);
  }
  // The whole contour chosen from the list's first entry.
  void ChooseAll() {
    screen.Press(Key::Tab);
    screen.Press(Key::Choose);
    screen.Press(Key::Tab);
    screen.Paint(canvas);
  }
  host::Drawing drawing;
  PickerScreen screen;
  ui::terminal::Canvas canvas{160, 50};
};

void CursorMove(benchmark::State& state) {
  Fixture f(state);
  bool right = true;
  for (auto _ : state) f.Key((right = !right) ? Key::Right : Key::Left);
}

void CursorMoveOnAChosenChain(benchmark::State& state) {
  Fixture f(state);
  f.ChooseAll();
  bool right = true;
  for (auto _ : state) f.Key((right = !right) ? Key::Right : Key::Left);
}

void CursorMoveZoomedIn40Times(benchmark::State& state) {
  Fixture f(state);
  f.ChooseAll();
  for (int i = 0; i < 40; ++i) f.Key(Key::ZoomIn);
  bool right = true;
  for (auto _ : state) f.Key((right = !right) ? Key::Right : Key::Left);
}

// Each zoom-in a scale not plotted before.
void Zoom(benchmark::State& state) {
  Fixture f(state);
  int in = 0;
  for (auto _ : state) f.Key(++in % 40 ? Key::ZoomIn : Key::Fit);
}

// Zooming in on the plate of holes: an outline is drawn with no more
// vertices than it has dots on the screen, and not at all off it.
void ZoomOnCircles(benchmark::State& state) {
  host::Drawing drawing = Circles(static_cast<int>(state.range(0)));
  ui::terminal::Canvas canvas(160, 50);
  PickerScreen screen(drawing, host::kTop, PickerScreen::Mode::Points, "");
  screen.Paint(canvas);
  int in = 0;
  for (auto _ : state) {
    screen.Press(++in % 40 ? Key::ZoomIn : Key::Fit);
    screen.Paint(canvas);
  }
  state.SetComplexityN(state.range(0));
}

// Round the seven fixed views: more than the screen keeps, so each is
// projected and plotted anew.
void ViewChange(benchmark::State& state) {
  Fixture f(state);
  for (auto _ : state) f.Key(Key::NextView);
}

// Back and forth between two views, both kept.
void ViewChangeBack(benchmark::State& state) {
  Fixture f(state);
  f.Key(Key::View2);
  bool front = true;
  for (auto _ : state) f.Key((front = !front) ? Key::View2 : Key::View1);
}

// Enter on the contour's first entity, then Backspace.
void ChainPick(benchmark::State& state) {
  Fixture f(state);
  f.screen.Press(Key::Tab);
  for (auto _ : state) {
    f.Key(Key::Choose);
    f.Key(Key::Undo);
  }
}

// A pick starting: the outlines, the grid of the view, the ends that touch
// and the first paint (before the first key).
void Open(benchmark::State& state) {
  host::Drawing drawing = Serpentine(static_cast<int>(state.range(0)));
  ui::terminal::Canvas canvas(160, 50);
  for (auto _ : state) {
    PickerScreen screen(drawing, host::kTop, PickerScreen::Mode::Contours, "");
    screen.Paint(canvas);
  }
  state.SetComplexityN(state.range(0));
}

// A later pick of the same drawing: the lookups are kept, as the terminal
// keeps them from pick to pick.
void OpenAgain(benchmark::State& state) {
  host::Drawing drawing = Serpentine(static_cast<int>(state.range(0)));
  host::PickIndex index(drawing);
  ui::terminal::Canvas canvas(160, 50);
  PickerScreen(index, host::kTop, PickerScreen::Mode::Contours, "").Paint(canvas);
  for (auto _ : state) {
    PickerScreen screen(index, host::kTop, PickerScreen::Mode::Contours, "");
    screen.Paint(canvas);
  }
  state.SetComplexityN(state.range(0));
}

#define PICKER_BENCH(name) \
  BENCHMARK(name)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

PICKER_BENCH(CursorMove);
PICKER_BENCH(CursorMoveOnAChosenChain);
PICKER_BENCH(CursorMoveZoomedIn40Times);
PICKER_BENCH(Zoom);
PICKER_BENCH(ViewChange);
PICKER_BENCH(ViewChangeBack);
PICKER_BENCH(ChainPick);
// Not at a million: that many circles hold 10^8 outline vertices.
BENCHMARK(ZoomOnCircles)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
PICKER_BENCH(Open);
PICKER_BENCH(OpenAgain);

}  // namespace

BENCHMARK_MAIN();
