#include "host/dxf_import.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "host/dxf_canonical.h"
#include "host/messages.h"
#include "host/placement.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace host {

namespace {

// Entity names of the entity section that the model takes (or that belong
// to one it takes).
bool Modelled(const std::string& name) {
  for (const char* n : {"POINT", "LINE", "ARC", "CIRCLE", "ELLIPSE", "LWPOLYLINE", "POLYLINE", "VERTEX", "SEQEND",
                        "SPLINE", "INSERT"})
    if (name == n) return true;
  return false;
}

// dxflib reads a number that is not one as 0 and one out of range as the
// largest double: such an entity is not taken. The canonical text gives
// "nan" for a value that is no number.
bool IsRealGroup(unsigned int code) { return (code >= 10 && code <= 59) || (code >= 210 && code <= 239); }
const char* NumberFault(const std::string& value) {
  if (value == "nan") return "a value is not a number";
  platform::ScannedNumber n = platform::ScanNumber(value);
  return n.found() && std::isfinite(n.value) ? nullptr : "a number is not finite";
}
constexpr const char* kTooLarge = "too large";

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The work inserts may do in all, in entities, by the file's size; a
// drawing whose inserts would do more is not read, so that a few inserts of
// arrays of arrays cannot fill the memory or take minutes.
std::size_t MostPlaced(std::size_t bytes) {
  return std::min<std::size_t>(2000000, std::max<std::size_t>(10000, 16 * bytes));
}
// The unit of that work: a placed entity costs this and the bytes of its
// handle, layer and curve; every copy an insert makes, and every one it
// refuses, costs it too.
constexpr std::size_t kEntityBytes = sizeof(Entity);
constexpr int kDeepest = 64;

// A block reference as the drawing gives it, before its block is known.
struct InsertRef {
  std::size_t at;  // before this entity of its list
  std::string handle, block, layer;
  int color = 7;
  Vec3 point, scale{1, 1, 1}, normal{0, 0, 1};
  double angle = 0;  // degrees
  int columns = 1, rows = 1;
  double columnSpacing = 0, rowSpacing = 0;
};

struct Block {
  Vec3 base;
  std::vector<Entity> entities;
  std::vector<InsertRef> inserts;
};

// What a block's entities take from the inserts that place them: layer 0
// and colour BYBLOCK take the nearest insert's that is not so itself.
struct Copy {
  Placement placement;
  std::string prefix;  // the handles of the inserts, each with "."
  const std::string* layer;
  int color = 0;
  const void* holder = nullptr;  // the block being placed; nothing for the model
};

class Reader : public DL_CreationAdapter {
 public:
  Reader(Drawing& drawing, std::vector<std::string>& messages, const std::string& name, std::size_t mostPlaced)
      : d_(drawing), messages_(messages), name_(name), budget_(mostPlaced * kEntityBytes) {}

  void Finish() {
    FlushPending();
    std::string skipped;
    for (const auto& [kind, count] : skipped_)
      skipped += (skipped.empty() ? "" : ", ") + std::to_string(count) + " " + Printable(kind);
    if (!skipped.empty()) Say("skipped " + skipped + " (not modelled)");
    if (paperSpace_ > 0) Say("skipped " + std::to_string(paperSpace_) + " of paper space");
    std::vector<Entity> model = std::move(d_.entities);
    d_.entities.clear();
    d_.entities.reserve(model.size());
    std::vector<std::string> path;
    static const std::string kLayer0 = "0";
    Emit(model, modelInserts_, Copy{Placement{}, "", &kLayer0, 0, nullptr}, path, 0, d_.entities);
    if (overBudget_) return;
    for (const Skip& skip : skips_) Say(skip.first + (skip.more ? "; and " + std::to_string(skip.more) + " more" : ""));
    NumberLayers();
    WarnRepeatedHandles();
  }
  bool sawEntities() const { return sawEntities_; }
  bool overBudget() const { return overBudget_; }

  void processCodeValuePair(unsigned int code, const std::string& value) override {
    if (IsRealGroup(code) && !current_.bad) current_.bad = NumberFault(value);
    if (code == 0) {
      dispatched_ = current_;
      std::string name = Upper(value);
      current_ = {name, "", 0, nullptr, false};
      // Counted before ENDSEC ends the section, so that its last entity counts.
      if (dispatched_.paperSpace && section_ == "ENTITIES" && Modelled(dispatched_.name) &&
          dispatched_.name != "VERTEX" && dispatched_.name != "SEQEND")
        ++paperSpace_;
      if (name == "ENDSEC") section_.clear();
      expectSectionName_ = name == "SECTION";
      if (section_ == "ENTITIES" && !Modelled(name) && name != "ENDSEC") ++skipped_[name];
      // An entity that is not a vertex ends an open polyline.
      if (name != "VERTEX" && name != "SEQEND" && polyline_) pendingPolylineEnd_ = true;
    } else if (code == 2 && expectSectionName_) {
      section_ = Upper(value);
      expectSectionName_ = false;
      if (section_ == "ENTITIES") sawEntities_ = true;
    } else if (code == 5) {
      current_.handle = Upper(value);
    } else if (code == 67) {
      current_.paperSpace = value == "1";
    } else if (code == 30 && current_.name == "POLYLINE") {
      // dxflib keeps no elevation for old-style polylines.
      platform::ScannedNumber z = platform::ScanNumber(value);
      if (z.found()) current_.elevation = z.value;
    }
  }

  void addLayer(const DL_LayerData& data) override {
    // A negative colour is a layer that is off; the canonical text may
    // give INT_MIN, whose magnitude an int cannot hold.
    int c = attributes.getColor();
    layerColors_[data.name] = c < -255 ? 7 : std::abs(c);
  }
  void addBlock(const DL_BlockData& b) override {
    FlushPending();
    std::string name = Upper(b.name);
    // The layouts' blocks hold paper space.
    bool layout = name.rfind("*PAPER_SPACE", 0) == 0;
    if (layout) layouts_.insert(name);
    else if (blocks_.count(name) && repeatedBlocks_.insert(name).second)
      Say("block " + Printable(name) + " is defined twice; the last definition is taken");
    block_ = layout ? nullptr : &blocks_[name];
    if (block_) *block_ = Block{{b.bpx, b.bpy, b.bpz}, {}, {}};
    inBlock_ = true;
  }
  void endBlock() override {
    FlushPending();
    block_ = nullptr;
    inBlock_ = false;
  }

  void addInsert(const DL_InsertData& i) override {
    if (!Take()) return;
    InsertRef ref;
    ref.handle = HandleOrNumber();
    if (dispatched_.bad) {
      Say("insert " + Printable(ref.handle) + " skipped: " + dispatched_.bad);
      return;
    }
    ref.block = Upper(i.name);
    ref.layer = attributes.getLayer();
    ref.color = Color();
    ref.point = {i.ipx, i.ipy, i.ipz};
    ref.scale = {i.sx, i.sy, i.sz};
    ref.angle = i.angle;
    ref.columns = std::max(1, i.cols);
    ref.rows = std::max(1, i.rows);
    ref.columnSpacing = i.colSp;
    ref.rowSpacing = i.rowSp;
    const double* n = extrusion->getDirection();
    ref.normal = Unit({n[0], n[1], n[2]}).value_or(Vec3{0, 0, 1});
    ref.at = Target().size();
    (block_ ? block_->inserts : modelInserts_).push_back(std::move(ref));
  }

  void addEllipse(const DL_EllipseData& el) override {
    if (!Take()) return;
    Entity e = New(Kind::Spline);
    if (dispatched_.bad) return Add(std::move(e), "ellipse", dispatched_.bad);
    const double* n = extrusion->getDirection();
    Vec3 major{el.mx, el.my, el.mz};
    std::optional<Vec3> normal = Unit({n[0], n[1], n[2]});
    std::optional<Vec3> across = normal ? Unit(Cross(*normal, major)) : std::nullopt;
    if (!(el.ratio > 0) || !across || !(Length(major) > 0)) {
      Say("ellipse " + Printable(e.handle) + " skipped: no axes");
      return;
    }
    // Parameters taken within a turn first: far from zero their difference
    // and the knots would lose the sweep.
    double start = std::fmod(el.angle1, 2 * kPi);
    double sweep = std::fmod(std::fmod(el.angle2, 2 * kPi) - start, 2 * kPi);
    if (sweep <= 1e-12) sweep += 2 * kPi;
    std::optional<Spline> curve =
        EllipticSpline({el.cx, el.cy, el.cz}, major, el.ratio * Length(major) * *across, start, sweep);
    if (!curve) return Add(std::move(e), "ellipse", kTooLarge);
    e.e1 = curve->Start();
    e.e2 = curve->End();
    e.spline = std::make_shared<const Spline>(std::move(*curve));
    Add(std::move(e), "ellipse");
  }

  void addPoint(const DL_PointData& p) override {
    if (!Take()) return;
    Entity e = New(Kind::Point);
    e.e1 = e.e2 = {p.x, p.y, p.z};
    Add(std::move(e), "point", dispatched_.bad);
  }
  void addLine(const DL_LineData& l) override {
    if (!Take()) return;
    Entity e = New(Kind::Line);
    e.e1 = {l.x1, l.y1, l.z1};
    e.e2 = {l.x2, l.y2, l.z2};
    Add(std::move(e), "line", dispatched_.bad);
  }
  void addArc(const DL_ArcData& a) override {
    if (!Take()) return;
    double sweep = std::fmod(a.angle2 - a.angle1, 360.0);
    if (sweep <= 0) sweep += 360.0;
    AddArc({a.cx, a.cy, a.cz}, a.radius, a.angle1 * kPi / 180, sweep * kPi / 180, "arc");
  }
  void addCircle(const DL_CircleData& c) override {
    if (!Take()) return;
    AddArc({c.cx, c.cy, c.cz}, c.radius, 0, 2 * kPi, "circle");
  }

  void addPolyline(const DL_PolylineData& p) override {
    FlushPending();
    if (!Take()) return;
    // 3D polylines are in world coordinates; meshes are not modelled.
    if (p.flags & (16 | 64)) {
      ++skipped_["POLYLINE mesh"];
      return;
    }
    polyline_ = Polyline{};
    polyline_->handle = HandleOrNumber();
    polyline_->lightweight = dispatched_.name == "LWPOLYLINE";
    polyline_->closed = (p.flags & 1) != 0;
    polyline_->world = (p.flags & 8) != 0;
    polyline_->elevation = polyline_->lightweight ? p.elevation : dispatched_.elevation;
    polyline_->plane = PlaneSystem();
    polyline_->layer = attributes.getLayer();
    polyline_->color = Color();
    polyline_->bad = dispatched_.bad;
  }
  void addVertex(const DL_VertexData& v) override {
    if (!polyline_) return;
    if (!polyline_->bad) polyline_->bad = dispatched_.bad;
    if (polyline_->vertices.size() >= kMostVertices) {
      polyline_->tooMany = true;
      return;
    }
    polyline_->vertices.push_back({{v.x, v.y, v.z}, v.bulge});
  }
  void endSequence() override { FlushPolyline(); }

  void addSpline(const DL_SplineData& s) override {
    FlushPending();
    if (!Take()) return;
    spline_ = SplineData{};
    spline_->handle = HandleOrNumber();
    spline_->degree = static_cast<int>(s.degree);
    spline_->layer = attributes.getLayer();
    spline_->color = Color();
    spline_->bad = dispatched_.bad;
  }
  void addControlPoint(const DL_ControlPointData& c) override {
    if (spline_ && spline_->points.size() <= kMostVertices) {
      spline_->points.push_back({c.x, c.y, c.z});
      spline_->weights.push_back(c.w);
    }
  }
  void addKnot(const DL_KnotData& k) override {
    if (spline_ && spline_->knots.size() <= kMostVertices) spline_->knots.push_back(k.k);
  }
  void addFitPoint(const DL_FitPointData&) override {
    if (spline_) ++spline_->fitPoints;
  }

  void endEntity() override {
    FlushSpline();
    // A lightweight polyline ends with its entity; an old-style one at SEQEND.
    if (polyline_ && polyline_->lightweight) FlushPolyline();
  }

 private:
  static constexpr std::size_t kMostVertices = 100000;

  struct Pending {
    std::string name, handle;
    double elevation = 0;
    const char* bad = nullptr;  // why a number of it cannot be taken
    bool paperSpace = false;
  };
  struct Vertex {
    Vec3 p;
    double bulge;
  };
  struct Polyline {
    std::string handle, layer;
    int color = 7;
    bool closed = false, world = false, tooMany = false, lightweight = false;
    const char* bad = nullptr;
    double elevation = 0;
    Mat3 plane;  // the plane system of its extrusion
    std::vector<Vertex> vertices;
  };
  struct SplineData {
    std::string handle, layer;
    int color = 7;
    int degree = 0;
    std::vector<double> knots;
    std::vector<Vec3> points;
    std::vector<double> weights;
    int fitPoints = 0;
    const char* bad = nullptr;
  };

  void Say(const std::string& text) { messages_.push_back(name_ + ": " + text); }

  // Model space, or a block that is not a layout's.
  bool Take() {
    FlushPending();
    if (inBlock_) return block_ != nullptr;
    return !dispatched_.paperSpace;
  }
  std::vector<Entity>& Target() { return block_ ? block_->entities : d_.entities; }
  void FlushPending() {
    FlushSpline();
    if (pendingPolylineEnd_) {
      pendingPolylineEnd_ = false;
      FlushPolyline();
    }
  }

  std::string HandleOrNumber() {
    if (!dispatched_.handle.empty()) return dispatched_.handle;
    return "N" + std::to_string(++unnamed_);
  }
  int Color() {
    int c = attributes.getColor();
    if (c == 256) {
      auto it = layerColors_.find(attributes.getLayer());
      c = it == layerColors_.end() ? 7 : it->second;
    }
    return c < 0 || c > 255 ? 7 : c;
  }
  Entity New(Kind kind) {
    Entity e;
    e.kind = kind;
    e.handle = HandleOrNumber();
    e.layer = attributes.getLayer();
    e.color = Color();
    return e;
  }
  // The plane system of the current extrusion direction.
  Mat3 PlaneSystem() {
    const double* n = extrusion->getDirection();
    std::optional<Vec3> unit = Unit({n[0], n[1], n[2]});
    return unit ? ExtrusionSystem(*unit) : Mat3{};
  }
  // Why the entity cannot be taken, or nothing: its walk and the distances
  // across it must stay finite, as picks, chaining and creeping take them.
  // (A spline's curve is checked so when it is made.)
  static const char* Unfit(const Entity& e, const Views& views) {
    if (!Finite(e.e1) || !Finite(e.e2) || !Finite(e.center) || !std::isfinite(e.radius) || !std::isfinite(e.sweep))
      return "a number is not finite";
    if (e.kind == Kind::Spline) return nullptr;
    double across = e.kind == Kind::Arc ? Length({2 * e.radius, 2 * e.radius, 0}) : 0;
    return std::isfinite(WalkLength(views, e)) && std::isfinite(across) ? nullptr : kTooLarge;
  }
  void Add(Entity e, const char* what, const char* why = nullptr) {
    if (!why) why = Unfit(e, d_.views);
    if (why) return Say(std::string(what) + " " + Printable(e.handle) + " skipped: " + why);
    Target().push_back(std::move(e));
  }
  void AddArc(Vec3 center, double radius, double start, double sweep, const char* what) {
    Entity e = New(Kind::Arc);
    if (dispatched_.bad) return Add(std::move(e), what, dispatched_.bad);
    if (!(radius > 0)) {
      Say(std::string(what) + " " + Printable(e.handle) + " skipped: radius not positive");
      return;
    }
    AddInPlane(std::move(e), PlaneSystem(), center, radius, start, sweep, what);
  }
  // The arc `e` names, its centre given in the plane's system; a plane that
  // no view is left for takes it as a spline.
  void AddInPlane(Entity e, const Mat3& plane, Vec3 center, double radius, double start, double sweep, const char* what) {
    std::optional<Entity> arc =
        ArcInPlane(ToWorld(plane, center), plane.Row(0), plane.Row(1), radius, start, sweep, d_.views);
    if (!arc) return Add(std::move(e), what, kTooLarge);
    arc->handle = std::move(e.handle);
    arc->layer = std::move(e.layer);
    arc->color = e.color;
    Add(std::move(*arc), what);
  }

  void FlushSpline() {
    if (!spline_) return;
    SplineData s = std::move(*spline_);
    spline_.reset();
    std::string why;
    std::optional<Spline> curve;
    if (s.bad) why = s.bad;
    else if (s.points.empty() && s.fitPoints > 0) why = "fit points only";
    else curve = Spline::Make(s.degree, s.knots, s.points, s.weights, &why);
    if (!curve) {
      Say("spline " + Printable(s.handle) + " skipped: " + why);
      return;
    }
    Entity e;
    e.kind = Kind::Spline;
    e.handle = s.handle;
    e.layer = s.layer;
    e.color = s.color;
    e.e1 = curve->Start();
    e.e2 = curve->End();
    e.spline = std::make_shared<const Spline>(std::move(*curve));
    Add(std::move(e), "spline");
  }

  void FlushPolyline() {
    if (!polyline_) return;
    Polyline p = std::move(*polyline_);
    polyline_.reset();
    if (p.bad) return Say("polyline " + Printable(p.handle) + " skipped: " + p.bad);
    if (p.tooMany) Say("polyline " + Printable(p.handle) + ": only its first " + std::to_string(kMostVertices) + " vertices taken");
    auto world = [&](Vec3 v) {
      if (p.world) return v;
      return ToWorld(p.plane, {v.x, v.y, p.elevation});
    };
    std::size_t n = p.vertices.size();
    std::size_t segments = p.closed ? n : (n == 0 ? 0 : n - 1);
    for (std::size_t i = 0; i < segments && n >= 2; ++i) {
      const Vertex& a = p.vertices[i];
      const Vertex& b = p.vertices[(i + 1) % n];
      Entity e;
      e.handle = p.handle + "." + std::to_string(i + 1);
      e.layer = p.layer;
      e.color = p.color;
      double bulge = p.world ? 0.0 : a.bulge;
      if (bulge == 0 || !std::isfinite(bulge)) {
        e.kind = Kind::Line;
        e.e1 = world(a.p);
        e.e2 = world(b.p);
        Add(std::move(e), "polyline segment");
        continue;
      }
      // A bulge is the tangent of a quarter of the included angle; positive
      // turns counter-clockwise in the polyline's plane.
      double sweep = 4 * std::atan(bulge);
      double chord = std::hypot(b.p.x - a.p.x, b.p.y - a.p.y);
      if (!(chord > 0)) continue;
      double radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
      double mx = (a.p.x + b.p.x) / 2, my = (a.p.y + b.p.y) / 2;
      double ux = (b.p.x - a.p.x) / chord, uy = (b.p.y - a.p.y) / chord;
      // Centre on the left of the chord for a counter-clockwise arc.
      double h = radius * std::cos(sweep / 2) * (sweep > 0 ? 1 : -1);
      double cx = mx - uy * h, cy = my + ux * h;
      AddInPlane(std::move(e), p.plane, {cx, cy, p.elevation}, radius, std::atan2(a.p.y - cy, a.p.x - cx), sweep,
                 "polyline segment");
    }
  }

  // Takes `bytes` of the budget; false, for good, once it is spent.
  bool Spend(std::size_t bytes) {
    if (overBudget_ || bytes > budget_ - spent_) {
      overBudget_ = true;
      return false;
    }
    spent_ += bytes;
    return true;
  }

  // A skip said once for each block (or model insert) and kind, with how
  // many more copies it had.
  void SkipOnce(const void* holder, const char* kind, const std::function<std::string()>& text) {
    auto [at, first] = skipIndex_.try_emplace({holder, kind}, skips_.size());
    if (first) skips_.push_back({text(), 0});
    else ++skips_[at->second].more;
  }

  // The entities of `list` with the inserts among them, placed, into `out`.
  // The model's own entities (depth 0) are moved, a block's copied.
  void Emit(std::vector<Entity>& list, const std::vector<InsertRef>& inserts, const Copy& copy,
            std::vector<std::string>& path, int depth, std::vector<Entity>& out) {
    std::size_t next = 0;
    for (std::size_t i = 0; i <= list.size() && !overBudget_; ++i) {
      for (; next < inserts.size() && inserts[next].at == i && !overBudget_; ++next)
        Expand(inserts[next], copy, path, depth, out);
      if (i == list.size() || overBudget_) break;
      if (depth == 0) {
        out.push_back(std::move(list[i]));
        continue;
      }
      const Entity& e = list[i];
      const std::string& layer = e.layer == "0" ? *copy.layer : e.layer;
      if (!Spend(kEntityBytes + copy.prefix.size() + e.handle.size() + layer.size() + (e.spline ? e.spline->Bytes() : 0)))
        return;
      // A copy of finite numbers fails only where the placement overflows them.
      std::optional<Entity> placed = Place(copy.placement, e, d_.views);
      const char* why = placed ? Unfit(*placed, d_.views) : kTooLarge;
      if (why) {
        SkipOnce(copy.holder, why, [&] {
          return std::string(e.KindName()) + " " + Printable(copy.prefix + e.handle) + " skipped: " + why;
        });
        continue;
      }
      placed->handle = copy.prefix + e.handle;
      placed->layer = layer;
      if (placed->color == 0) placed->color = copy.color;
      out.push_back(std::move(*placed));
    }
  }

  void Expand(const InsertRef& ref, const Copy& outer, std::vector<std::string>& path, int depth,
              std::vector<Entity>& out) {
    // Refused copies cost too: a block of many bad inserts, inserted many
    // times, would otherwise do unbounded work.
    const std::size_t copyCost = kEntityBytes + outer.prefix.size() + ref.handle.size();
    if (!Spend(copyCost)) return;
    const void* holder = outer.holder ? outer.holder : &ref;
    auto name = [&] { return Printable(outer.prefix + ref.handle); };
    auto block = blocks_.find(ref.block);
    if (block == blocks_.end()) {
      bool layout = layouts_.count(ref.block) > 0;
      return SkipOnce(holder, "missing", [&] {
        return "insert " + name() + " skipped: " +
               (layout ? "block " + Printable(ref.block) + " holds a layout's paper space" : "no block " + Printable(ref.block));
      });
    }
    if (std::find(path.begin(), path.end(), ref.block) != path.end()) {
      if (selfInserting_.insert(ref.block).second) Say("block " + Printable(ref.block) + " inserts itself; not followed");
      return;
    }
    if (depth >= kDeepest)
      return SkipOnce(holder, "deep", [&] {
        return "insert " + name() + " skipped: blocks nested more than " + std::to_string(kDeepest) + " deep";
      });
    Block& b = block->second;
    // world = plane × (insertion point + turn × (array offset + scale × (p - base)))
    Mat3 plane = ExtrusionSystem(ref.normal);
    double a = ref.angle * kPi / 180;
    Mat3 turn = Mat3::FromRows({std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1});
    // The plane's rows are its axes in world coordinates: world = rowsᵀ × p.
    Placement toPlane{Mat3::FromRows({plane.m[0][0], plane.m[1][0], plane.m[2][0]},
                                     {plane.m[0][1], plane.m[1][1], plane.m[2][1]},
                                     {plane.m[0][2], plane.m[1][2], plane.m[2][2]}),
                      {}};
    Placement scaled{Mat3::FromRows({ref.scale.x, 0, 0}, {0, ref.scale.y, 0}, {0, 0, ref.scale.z}), {}};
    scaled.offset = -1.0 * scaled.Apply(b.base);
    path.push_back(ref.block);
    bool array = ref.columns > 1 || ref.rows > 1;
    Copy inner{{}, {}, ref.layer == "0" ? outer.layer : &ref.layer, ref.color == 0 ? outer.color : ref.color, &b};
    for (int r = 0; r < ref.rows && !overBudget_; ++r)
      for (int c = 0; c < ref.columns && !overBudget_; ++c) {
        // The first copy was paid for above.
        if ((r > 0 || c > 0) && !Spend(copyCost)) break;
        Placement shift{Mat3{}, {c * ref.columnSpacing, r * ref.rowSpacing, 0}};
        Placement local = Placement{turn, ref.point}.After(shift.After(scaled));
        inner.placement = outer.placement.After(toPlane.After(local));
        inner.prefix = outer.prefix + ref.handle;
        if (array) inner.prefix += ":" + std::to_string(c + 1) + ":" + std::to_string(r + 1);
        inner.prefix += ".";
        Emit(b.entities, b.inserts, inner, path, depth + 1, out);
      }
    path.pop_back();
  }

  void NumberLayers() {
    std::unordered_map<std::string, short> levels;
    for (Entity& e : d_.entities) e.level = levels.emplace(e.layer, static_cast<short>(levels.size() + 1)).first->second;
  }

  void WarnRepeatedHandles() {
    std::unordered_set<std::string_view> seen, repeated;
    std::vector<std::string> lines;
    for (const Entity& e : d_.entities)
      if (!seen.insert(e.handle).second && repeated.insert(e.handle).second)
        lines.push_back("handle " + Printable(e.handle) + " is given to more than one entity; picks name the first");
    for (const std::string& line : FirstAndCount(lines)) Say(line);
  }

  Drawing& d_;
  std::vector<std::string>& messages_;
  const std::string& name_;
  Pending current_, dispatched_;
  std::string section_;
  bool expectSectionName_ = false, sawEntities_ = false, pendingPolylineEnd_ = false, inBlock_ = false,
       overBudget_ = false;
  int unnamed_ = 0, paperSpace_ = 0;
  std::size_t budget_, spent_ = 0;  // bytes
  struct Skip {
    std::string first;
    std::size_t more;
  };
  std::map<std::pair<const void*, std::string_view>, std::size_t> skipIndex_;
  std::vector<Skip> skips_;
  std::unordered_map<std::string, Block> blocks_;
  std::unordered_set<std::string> layouts_, repeatedBlocks_;
  Block* block_ = nullptr;  // the block being read, when it is not a layout's
  std::vector<InsertRef> modelInserts_;
  std::unordered_set<std::string> selfInserting_;
  std::map<std::string, int> skipped_;
  std::map<std::string, int> layerColors_;
  std::optional<Polyline> polyline_;
  std::optional<SplineData> spline_;
};

}  // namespace

DxfImport ImportDxfText(std::string_view bytes, const std::string& name) {
  DxfImport result;
  Drawing drawing;
  drawing.source = name;
  std::string printableName = Printable(name);
  DxfText canonical = CanonicalDxf(bytes);
  if (!canonical.error.empty()) {
    if (!canonical.looksLikeDxf && canonical.error != "binary DXF is not read")
      return {std::nullopt, {printableName + ": not a DXF drawing (no entity section)"}};
    return {std::nullopt, {printableName + ": " + canonical.error}};
  }
  std::size_t mostPlaced = MostPlaced(bytes.size());
  Reader reader(drawing, result.messages, printableName, mostPlaced);
  // dxflib reports every group to the reader only when it reads a FILE.
  std::string& copy = canonical.text;
  if (std::FILE* in = copy.empty() ? nullptr : ::fmemopen(copy.data(), copy.size(), "r")) {
    DL_Dxf dxf;
    while (dxf.readDxfGroups(in, &reader)) {
    }
    std::fclose(in);
  }
  reader.Finish();
  if (reader.overBudget())
    return {std::nullopt, {printableName + ": inserts would place more than " + std::to_string(mostPlaced) +
                               " entities; nothing read"}};
  if (!reader.sawEntities()) {
    result.messages.insert(result.messages.begin(), printableName + ": not a DXF drawing (no entity section)");
    return result;
  }
  if (drawing.entities.empty()) result.messages.push_back(printableName + ": no entity that can be picked");
  result.drawing = std::move(drawing);
  return result;
}

DxfImport ImportDxfFile(const std::string& path) {
  platform::FileRead read = platform::ReadChecked(path, platform::FileKind::kDrawing);
  if (read.refused) return {std::nullopt, {Printable(path) + ": " + read.why + "; nothing read"}};
  if (!read.bytes) return {std::nullopt, {Printable(path) + ": cannot read the file: " + read.why}};
  return ImportDxfText(*read.bytes, path);
}

}  // namespace host
