#include "host/views.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/messages.h"
#include "platform/numbers.h"

namespace host {

namespace {
constexpr double kSame = 1e-9;
constexpr double kCell = 1e-6;

// The cell of an entry, its boundaries halfway between the multiples of the
// cell size, so that 0, 1 and the like lie in the middle of theirs.
long long CellOf(double v) { return std::llround(v / kCell); }
bool NearBoundary(double v) {
  double f = v / kCell - std::floor(v / kCell);
  return std::fabs(f - 0.5) * kCell <= 2 * kSame;
}
std::uint64_t Key(const long long (&cells)[9]) {
  std::uint64_t h = 1469598103934665603ull;
  for (long long c : cells) h = (h ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
  return h;
}
}  // namespace

Views::Views() {
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
  // Views 1 to 6 are the DXF plane systems of their normals, so an arc drawn
  // in one of these planes lands in that view.
  views_ = {
      {kTop, "Top", Mat3::FromRows({1, 0, 0}, {0, 1, 0}, {0, 0, 1})},
      {kFront, "Front", Mat3::FromRows({1, 0, 0}, {0, 0, 1}, {0, -1, 0})},
      {kBack, "Back", Mat3::FromRows({-1, 0, 0}, {0, 0, 1}, {0, 1, 0})},
      {kBottom, "Bottom", Mat3::FromRows({-1, 0, 0}, {0, 1, 0}, {0, 0, -1})},
      {kRight, "Right", Mat3::FromRows({0, 1, 0}, {0, 0, 1}, {1, 0, 0})},
      {kLeft, "Left", Mat3::FromRows({0, -1, 0}, {0, 0, 1}, {-1, 0, 0})},
      {kIsometric, "Isometric",
       Mat3::FromRows({1 / r2, 1 / r2, 0}, {-1 / r6, 1 / r6, 2 / r6}, {1 / r3, -1 / r3, 1 / r3})},
  };
  for (const View& v : views_) Index(v.number);
}

const View* Views::Find(short number) const {
  if (number < 1 || static_cast<std::size_t>(number) > views_.size()) return nullptr;
  return &views_[static_cast<std::size_t>(number) - 1];
}

void Views::Index(short number) {
  long long cells[9];
  const Mat3& m = views_[static_cast<std::size_t>(number) - 1].matrix;
  for (int i = 0; i < 9; ++i) cells[i] = CellOf(m.m[i / 3][i % 3]);
  byMatrix_.emplace(Key(cells), number);
}

std::optional<short> Views::Lookup(const Mat3& matrix) const {
  // The matrix's own cells, and the neighbouring cell of each entry close
  // enough to a boundary that the same matrix may lie across it.
  long long cells[9];
  int near[9], nearCount = 0;
  for (int i = 0; i < 9; ++i) {
    double v = matrix.m[i / 3][i % 3];
    cells[i] = CellOf(v);
    if (NearBoundary(v)) near[nearCount++] = i;
  }
  for (unsigned mask = 0; mask < (1u << nearCount); ++mask) {
    long long probe[9];
    std::copy(cells, cells + 9, probe);
    for (int b = 0; b < nearCount; ++b) {
      if (!(mask & (1u << b))) continue;
      double v = matrix.m[near[b] / 3][near[b] % 3];
      probe[near[b]] += v / kCell >= static_cast<double>(cells[near[b]]) ? 1 : -1;
    }
    auto [from, to] = byMatrix_.equal_range(Key(probe));
    for (auto it = from; it != to; ++it)
      if (SameMatrix(Find(it->second)->matrix, matrix, kSame)) return it->second;
  }
  return std::nullopt;
}

std::optional<short> Views::FindOrAdd(const Mat3& matrix) {
  if (!IsRotation(matrix, 1e-6)) return std::nullopt;
  if (std::optional<short> found = Lookup(matrix)) return found;
  if (views_.back().number == std::numeric_limits<short>::max()) return std::nullopt;
  short number = static_cast<short>(views_.back().number + 1);
  views_.push_back({number, "", matrix});
  Index(number);
  return number;
}

std::optional<short> ParseView(Views& views, const std::string& text, std::string* why) {
  std::vector<double> numbers;
  std::string_view rest(text);
  while (true) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',' || rest.front() == '\t')) rest.remove_prefix(1);
    if (rest.empty()) break;
    platform::ScannedNumber n = platform::ScanNumber(rest);
    if (!n.found()) {
      *why = "not a number: " + Excerpt(rest);
      return std::nullopt;
    }
    numbers.push_back(n.value);
    rest.remove_prefix(n.length);
  }
  if (numbers.size() == 1) {
    double v = numbers[0];
    if (v != std::floor(v) || v < 1 || v > std::numeric_limits<short>::max() || !views.Find(static_cast<short>(v))) {
      *why = "no view " + Excerpt(text);
      return std::nullopt;
    }
    return static_cast<short>(v);
  }
  if (numbers.size() != 9) {
    *why = "a view is a number or nine matrix entries";
    return std::nullopt;
  }
  Mat3 m;
  for (int i = 0; i < 9; ++i) m.m[i / 3][i % 3] = numbers[static_cast<std::size_t>(i)];
  std::optional<short> number = views.FindOrAdd(m);
  if (!number) *why = "the rows are not unit axes at right angles (right-handed)";
  return number;
}

}  // namespace host
