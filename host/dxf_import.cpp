#include "host/dxf_import.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <cmath>
#include <map>
#include <cstdio>

#include "host/dxf_bounds.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace host {

namespace {

// Entity names of the entity section that the model takes (or that belong
// to one it takes).
bool Modelled(const std::string& name) {
  for (const char* n : {"POINT", "LINE", "ARC", "CIRCLE", "LWPOLYLINE", "POLYLINE", "VERTEX", "SEQEND", "SPLINE"})
    if (name == n) return true;
  return false;
}

// dxflib reads a number that is not one as 0 and one out of range as the
// largest double: such an entity is not taken.
bool IsRealGroup(unsigned int code) { return (code >= 10 && code <= 59) || (code >= 210 && code <= 239); }
bool IsFiniteNumber(const std::string& value) {
  platform::ScannedNumber n = platform::ScanNumber(value);
  return n.found() && std::isfinite(n.value);
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

class Reader : public DL_CreationAdapter {
 public:
  Reader(Drawing& drawing, std::vector<std::string>& messages, const std::string& name)
      : d_(drawing), messages_(messages), name_(name) {}

  void Finish() {
    FlushPending();
    std::string skipped;
    for (const auto& [kind, count] : skipped_)
      skipped += (skipped.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    if (!skipped.empty()) Say("skipped " + skipped + " (not modelled)");
  }
  bool sawEntities() const { return sawEntities_; }

  void processCodeValuePair(unsigned int code, const std::string& value) override {
    if (IsRealGroup(code) && !IsFiniteNumber(value)) current_.badNumber = true;
    if (code == 0) {
      dispatched_ = current_;
      std::string name = Upper(value);
      current_ = {name, "", 0, false};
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
    } else if (code == 30 && current_.name == "POLYLINE") {
      // dxflib keeps no elevation for old-style polylines.
      platform::ScannedNumber z = platform::ScanNumber(value);
      if (z.found()) current_.elevation = z.value;
    }
  }

  void addLayer(const DL_LayerData& data) override { layerColors_[data.name] = std::abs(attributes.getColor()); }
  void addBlock(const DL_BlockData&) override { ++blockDepth_; }
  void endBlock() override {
    if (blockDepth_ > 0) --blockDepth_;
  }

  void addPoint(const DL_PointData& p) override {
    if (!Take()) return;
    Entity e = New(Kind::Point);
    e.e1 = e.e2 = {p.x, p.y, p.z};
    Add(std::move(e), "point", !dispatched_.badNumber);
  }
  void addLine(const DL_LineData& l) override {
    if (!Take()) return;
    Entity e = New(Kind::Line);
    e.e1 = {l.x1, l.y1, l.z1};
    e.e2 = {l.x2, l.y2, l.z2};
    Add(std::move(e), "line", !dispatched_.badNumber);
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
    polyline_->plane = PlaneView();
    polyline_->layer = attributes.getLayer();
    polyline_->color = Color();
    polyline_->badNumber = dispatched_.badNumber;
  }
  void addVertex(const DL_VertexData& v) override {
    if (!polyline_) return;
    if (dispatched_.badNumber) polyline_->badNumber = true;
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
    spline_->badNumber = dispatched_.badNumber;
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
    bool badNumber = false;
  };
  struct Vertex {
    Vec3 p;
    double bulge;
  };
  struct Polyline {
    std::string handle, layer;
    int color = 7;
    bool closed = false, world = false, tooMany = false, lightweight = false, badNumber = false;
    double elevation = 0;
    short plane = kTop;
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
    bool badNumber = false;
  };

  void Say(const std::string& text) { messages_.push_back(name_ + ": " + text); }

  bool Take() {
    FlushPending();
    return blockDepth_ == 0;
  }
  void FlushPending() {
    FlushSpline();
    if (pendingPolylineEnd_) {
      pendingPolylineEnd_ = false;
      FlushPolyline();
    }
  }

  std::string HandleOrNumber() {
    if (!dispatched_.handle.empty()) return dispatched_.handle;
    return "#" + std::to_string(++unnamed_);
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
  // The view of the current extrusion direction.
  short PlaneView() {
    const double* n = extrusion->getDirection();
    std::optional<Vec3> unit = Unit({n[0], n[1], n[2]});
    if (!unit) return kTop;
    return d_.views.FindOrAdd(ExtrusionSystem(*unit)).value_or(kTop);
  }
  void Add(Entity e, const char* what, bool readable = true) {
    if (!readable || !Finite(e.e1) || !Finite(e.e2) || !Finite(e.center) || !std::isfinite(e.radius) || !std::isfinite(e.sweep)) {
      Say(std::string(what) + " " + e.handle + " skipped: a number is not finite");
      return;
    }
    auto level = levels_.emplace(e.layer, static_cast<short>(levels_.size() + 1)).first;
    e.level = level->second;
    d_.entities.push_back(std::move(e));
  }
  void AddArc(Vec3 center, double radius, double start, double sweep, const char* what) {
    Entity e = New(Kind::Arc);
    if (dispatched_.badNumber) {
      Add(std::move(e), what, false);
      return;
    }
    if (!(radius > 0)) {
      Say(std::string(what) + " " + e.handle + " skipped: radius not positive");
      return;
    }
    e.view = PlaneView();
    e.center = center;
    e.radius = radius;
    e.start = start;
    e.sweep = sweep;
    SetArcEnds(d_.views, e);
    Add(std::move(e), what);
  }

  void FlushSpline() {
    if (!spline_) return;
    SplineData s = std::move(*spline_);
    spline_.reset();
    std::string why;
    std::optional<Spline> curve;
    if (s.badNumber) why = "a number is not finite";
    else if (s.points.empty() && s.fitPoints > 0) why = "fit points only";
    else curve = Spline::Make(s.degree, s.knots, s.points, s.weights, &why);
    if (!curve) {
      Say("spline " + s.handle + " skipped: " + why);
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
    if (p.badNumber) {
      Say("polyline " + p.handle + " skipped: a number is not finite");
      return;
    }
    if (p.tooMany) Say("polyline " + p.handle + ": only its first " + std::to_string(kMostVertices) + " vertices taken");
    const View* plane = d_.views.Find(p.plane);
    auto world = [&](Vec3 v) {
      if (p.world) return v;
      return ToWorld(plane->matrix, {v.x, v.y, p.elevation});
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
      e.kind = Kind::Arc;
      e.view = p.plane;
      e.center = {cx, cy, p.elevation};
      e.radius = radius;
      e.start = std::atan2(a.p.y - cy, a.p.x - cx);
      e.sweep = sweep;
      SetArcEnds(d_.views, e);
      Add(std::move(e), "polyline segment");
    }
  }

  Drawing& d_;
  std::vector<std::string>& messages_;
  const std::string& name_;
  Pending current_, dispatched_;
  std::string section_;
  bool expectSectionName_ = false, sawEntities_ = false, pendingPolylineEnd_ = false;
  int blockDepth_ = 0, unnamed_ = 0;
  std::map<std::string, int> skipped_;
  std::map<std::string, int> layerColors_;
  std::map<std::string, short> levels_;
  std::optional<Polyline> polyline_;
  std::optional<SplineData> spline_;
};

}  // namespace

DxfImport ImportDxfText(std::string_view bytes, const std::string& name) {
  DxfImport result;
  Drawing drawing;
  drawing.source = name;
  Reader reader(drawing, result.messages, name);
  // dxflib reports every group to the reader only when it reads a FILE.
  std::string copy = BoundForDxflib(bytes);
  if (std::FILE* in = copy.empty() ? nullptr : ::fmemopen(copy.data(), copy.size(), "r")) {
    DL_Dxf dxf;
    while (dxf.readDxfGroups(in, &reader)) {
    }
    std::fclose(in);
  }
  reader.Finish();
  if (!reader.sawEntities()) {
    result.messages.insert(result.messages.begin(), name + ": not a DXF drawing (no entity section)");
    return result;
  }
  if (drawing.entities.empty()) result.messages.push_back(name + ": no entity that can be picked");
  result.drawing = std::move(drawing);
  return result;
}

DxfImport ImportDxfFile(const std::string& path) {
  std::optional<std::string> bytes = platform::ReadFile(path);
  if (!bytes) return {std::nullopt, {path + ": cannot read the file: " + platform::WhyUnreadable(path)}};
  return ImportDxfText(*bytes, path);
}

}  // namespace host
