#include "camlink/engine/picking.h"

#include <cmath>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_eingabe.h"
#include "ui/message_box.h"

namespace camlink {
namespace {

constexpr int kTextChoosePoints = 1120;
constexpr int kTextChooseContours = 1122;
constexpr int kTextSplineLength = 1124;
constexpr int kTextStep = 1125;

constexpr double kDegreesPerRadian = 57.29577951308233;
constexpr double kEndTolerance = 0.0005;

bool Near(double a, double b) { return std::fabs(a - b) <= kEndTolerance; }

}  // namespace

Point3 FromArray(const double a[3]) { return {a[0], a[1], a[2]}; }

Point3 ToView(const Point3& world, short view) {
  double in[3] = {world.x, world.y, world.z}, out[3];
  world_to_view(in, view, out);
  return FromArray(out);
}

Point3 RoundXy(Point3 p) { return {RoundSmall(p.x), RoundSmall(p.y), p.z}; }
Point3 RoundXyz(Point3 p) { return {RoundSmall(p.x), RoundSmall(p.y), RoundSmall(p.z)}; }

Ends EndsOf(const __ent& e, bool reversed) {
  Ends ends;
  switch (e.id) {
    case L_ID: ends = {FromArray(e.u.ln.e1), FromArray(e.u.ln.e2)}; break;
    case A_ID: ends = {FromArray(e.u.ar.e1), FromArray(e.u.ar.e2)}; break;
    case S_ID: ends = {FromArray(e.u.sp.e1), FromArray(e.u.sp.e2)}; break;
    default: ends = {FromArray(e.u.pt.pt), FromArray(e.u.pt.pt)}; break;
  }
  if (reversed) std::swap(ends.start, ends.end);
  return ends;
}

std::optional<Point3> PointOrCentre(const __ent& e) {
  if (e.id == P_ID) return FromArray(e.u.pt.pt);
  if (e.id != A_ID) return std::nullopt;
  double centre[3] = {e.u.ar.c[0], e.u.ar.c[1], e.u.ar.c[2]}, world[3];
  view_to_world(centre, e.u.ar.view, world);
  return FromArray(world);
}

Polar::Pair Polar::operator()(double a, double b) {
  double radius = std::sqrt(a * a + b * b);
  if (a == 0.0 && b == 0.0) return {radius, angle_};
  if (b == 0.0) {
    angle_ = a > 0.0 ? 0.0 : 180.0;
  } else if (a == 0.0) {
    angle_ = b > 0.0 ? 90.0 : 270.0;
  } else {
    angle_ = (b > 0.0 ? 90.0 : 270.0) - std::atan(a / b) * kDegreesPerRadian;
  }
  return {radius, angle_};
}

std::optional<std::string> ArcDirection(const __ent& arc, bool reversed, bool agreeViews) {
  if (arc.u.ar.sw == 0.0) return std::nullopt;
  int sense = arc.u.ar.sw > 0.0 ? 1 : -1;
  int agreement = 1;
  if (!agreeViews) {
    double construction[3][3], own[3][3];
    get_view_matrix(constr_view_n, construction);
    get_view_matrix(arc.u.ar.view, own);
    for (int i = 0; i < 3; ++i)
      if (construction[2][i] != own[2][i] && std::fabs(construction[2][i] * 1000.0 - own[2][i] * 1000.0) > 1.0)
        agreement = -1;
  }
  int d = sense * agreement;
  // A forward element runs as the arc does; a backward one against it.
  bool right = reversed ? d == 1 : d == -1;
  return right ? "RECHTS" : "LINKS";
}

bool OverHalfCircle(const __ent& arc) { return std::fabs(arc.u.ar.sw) * kDegreesPerRadian - 180.0 > 0.0005; }

Point3 ArcMiddle(__ent arc) {
  double degrees = std::fabs(arc.u.ar.sw) * kDegreesPerRadian;
  double half = arc.u.ar.r * 2.0 * 3.141592653589793 * degrees / 360.0 * 0.5;
  creep_rec walk;
  init_creep(&arc, &walk);
  double out[3] = {0, 0, 0};
  creep_along_ent(&arc, &walk, half, out);
  return FromArray(out);
}

bool LastElement::Repeats(const Ends& ends) {
  bool same = ends.start == last_.start && ends.end == last_.end;
  last_ = ends;
  return same;
}

Picking::Picking(const char* name, Selection selection, bool brackets, char flag)
    : name_(State().pickerName.empty() ? name : State().pickerName.c_str()),
      selection_(selection),
      brackets_(brackets),
      flag_(flag),
      order_(State().valueOrder),
      writer_(State().resultText) {}

int Picking::Run(const std::function<void(const chain_ent&, const __ent&)>& element,
                 const std::function<void()>& chainEnd) {
  _CHAIN* chains = nullptr;
  char file[] = "camlink/engine/picking.cpp";
  RecordBoundaries_Add_Chain(file, const_cast<char*>(name_), __LINE__, &chains, flag_);
  int result = selection_ == Selection::Contours ? chain_it(Text(kTextChooseContours).c_str(), &chains)
                                                 : chain_it_point(Text(kTextChoosePoints).c_str(), &chains);
  struct Freed {
    _CHAIN** chains;
    ~Freed() { free_chains(chains); }
  } freed{&chains};
  if (result != 0 || chains == nullptr) return result;
  if (chosen_ && !chosen_()) return result;
  int counter = 0;
  for (const _CHAIN* chain = chains; chain != nullptr; chain = chain->next) {
    if (takeChain_ && !takeChain_(*chain)) continue;
    ++counter;
    if (brackets_) writer_.StartChain(counter);
    for (const chain_ent* item = chain->start; item != nullptr; item = item->next) {
      __ent entity{};
      get_ent_from_eptr(item->e_ptr, &entity);
      element(*item, entity);
    }
    if (chainEnd) chainEnd();
    if (brackets_) writer_.EndChain(counter);
  }
  return result;
}

bool Picking::Record(std::string_view keyword, std::span<const double> values) {
  std::vector<double> ordered(values.begin(), values.end());
  if (order_ != nullptr) order_(ordered);
  if (writer_.Record(keyword, ordered)) return true;
  ui::MessageBox(Text(kTextNoFiniteValue));
  return false;
}

void StepSpline(__ent spline, bool reversed, TestedAxes axes, const std::function<void(Point3, Point3)>& step) {
  ui::MessageBox(Text(kTextSplineLength));
  std::optional<double> length;
  do {
    length = AskNumber(Text(kTextStep));
    if (!length) return;
  } while (!(*length > 0.0));
  Ends ends = EndsOf(spline, reversed);
  creep_rec walk;
  if (reversed) {
    init_creep_info(&spline, 1, &walk);
  } else {
    init_creep(&spline, &walk);
  }
  double total = spline.u.sp.length;
  Point3 previous = ends.start;
  for (long k = 1;; ++k) {
    double distance = static_cast<double>(k) * *length;
    double out[3] = {ends.end.x, ends.end.y, ends.end.z};
    bool last = !(distance < total);
    if (!last) creep_along_ent(&spline, &walk, distance, out);
    Point3 next = last ? ends.end : FromArray(out);
    step(previous, next);
    if (last) return;
    if ((!axes.x || Near(next.x, ends.end.x)) && (!axes.y || Near(next.y, ends.end.y)) &&
        (!axes.z || Near(next.z, ends.end.z)))
      return;
    previous = next;
  }
}

}  // namespace camlink
