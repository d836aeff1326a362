// What every picker shares: the frame around the host's selection, the
// conversions into a view, rounding, the arc's middle point, spline steps,
// and records that are never written with a value that is not finite.
#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "camlink/engine/addin_profile.h"
#include "camlink/engine/result_file.h"
#include "host/host_api.h"

namespace camlink {

// Host view numbers the pickers use.
inline constexpr short kTurningView = 1;
inline constexpr short kFaceView = 5;

struct Point3 {
  double x = 0, y = 0, z = 0;
  bool operator==(const Point3&) const = default;
};

Point3 FromArray(const double a[3]);
Point3 ToView(const Point3& world, short view);
// Rounding pickers turn each coordinate below 0.001 into 0.
Point3 RoundXy(Point3 p);
Point3 RoundXyz(Point3 p);

// The ends of a line, arc or spline in chain direction.
struct Ends {
  Point3 start, end;
};
Ends EndsOf(const __ent& entity, bool reversed);

// A point's position, or an arc's centre in world coordinates; nothing for
// other kinds.
std::optional<Point3> PointOrCentre(const __ent& entity);

// The polar pair of (a, b): the radius and the angle in degrees, 0 to below
// 360. (0, 0) keeps the angle of the previous conversion.
class Polar {
 public:
  explicit Polar(double start = 0.0) : angle_(start) {}
  struct Pair {
    double radius, angle;
  };
  Pair operator()(double a, double b);

 private:
  double angle_;
};

// "RECHTS" or "LINKS" for an arc in chain direction: the sense of its sweep,
// turned when the arc's view does not face as the construction view does
// (unless `agreeViews`); nothing for a sweep of zero.
std::optional<std::string> ArcDirection(const __ent& arc, bool reversed, bool agreeViews = false);

// Arcs over 180 degrees are written in two halves.
bool OverHalfCircle(const __ent& arc);
// The world point half way along the arc.
Point3 ArcMiddle(__ent arc);

// A memory of the last element of one kind: an element equal to it is
// skipped. It starts at -9999 in every coordinate.
class LastElement {
 public:
  // True when `ends` repeats the last element; the memory takes them anyway.
  bool Repeats(const Ends& ends);

 private:
  Ends last_{{-9999.0, -9999.0, -9999.0}, {-9999.0, -9999.0, -9999.0}};
};

enum class Selection { Contours, Points };

// The frame of one picker call: the host's selection with the picker's
// prompt, each element of each chain in order, chain brackets when the
// picker writes them, the chain list freed on every way out.
class Picking {
 public:
  // `flag` goes to the host's chain recording.
  Picking(const char* name, Selection selection, bool brackets, char flag = 1);
  // Runs once the user chose something, before the first element; false
  // writes nothing at all.
  void OnChosen(std::function<bool()> chosen) { chosen_ = std::move(chosen); }
  // A chain this returns false for is passed over: nothing is written for it
  // and it is not counted.
  void TakeChain(std::function<bool(const _CHAIN&)> test) { takeChain_ = std::move(test); }
  // `element` runs for each element with its entity record filled (kinds
  // the picker does not take it skips itself); `chainEnd` after a chain's
  // last element, before its closing bracket. Returns the host's result.
  int Run(const std::function<void(const chain_ent&, const __ent&)>& element,
          const std::function<void()>& chainEnd = {});

  // A record; a value that is not finite writes nothing and tells the user
  // that the element was skipped.
  bool Record(std::string_view keyword, std::span<const double> values);
  bool Record(std::string_view keyword, std::initializer_list<double> values) {
    return Record(keyword, std::span<const double>(values.begin(), values.size()));
  }

 private:
  const char* name_;
  Selection selection_;
  bool brackets_;
  char flag_;
  ValueOrder order_;
  std::function<bool()> chosen_;
  std::function<bool(const _CHAIN&)> takeChain_;
  ResultWriter writer_;
};

// Walks a spline in steps that the user enters (nothing when the input is
// cancelled): `step` gets each piece from its start to its end point in world
// coordinates, in chain direction. The walk ends at the step that comes
// within 0.0005 of the end in the tested coordinates, or at the spline's
// length with its end point.
struct TestedAxes {
  bool x, y, z;
};
void StepSpline(__ent spline, bool reversed, TestedAxes axes, const std::function<void(Point3, Point3)>& step);

}  // namespace camlink
