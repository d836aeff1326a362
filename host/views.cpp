#include "host/views.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"

namespace host {

namespace {
constexpr double kSame = 1e-9;
}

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
}

const View* Views::Find(short number) const {
  for (const View& v : views_)
    if (v.number == number) return &v;
  return nullptr;
}

std::optional<short> Views::FindOrAdd(const Mat3& matrix) {
  if (!IsRotation(matrix, 1e-6)) return std::nullopt;
  for (const View& v : views_)
    if (SameMatrix(v.matrix, matrix, kSame)) return v.number;
  if (views_.back().number == std::numeric_limits<short>::max()) return std::nullopt;
  short number = static_cast<short>(views_.back().number + 1);
  views_.push_back({number, "", matrix});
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
      *why = "not a number: " + std::string(rest);
      return std::nullopt;
    }
    numbers.push_back(n.value);
    rest.remove_prefix(n.length);
  }
  if (numbers.size() == 1) {
    double v = numbers[0];
    if (v != std::floor(v) || v < 1 || v > std::numeric_limits<short>::max() || !views.Find(static_cast<short>(v))) {
      *why = "no view " + text;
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
