// The C functions of the host's add-in interface over the process's Session.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "host/session.h"
#include "platform/diagnostic.h"

extern "C" {
ORV_HOST_API short constr_view_n = host::kTop;
}

namespace host {

PickSource::~PickSource() = default;

Session& Session::Current() {
  static Session session;
  return session;
}

void Session::SetDrawing(Drawing drawing) { drawing_ = std::move(drawing); }

short Session::constructionView() const { return constr_view_n; }

bool Session::SetConstructionView(short view) {
  if (!drawing_.views.Find(view)) return false;
  constr_view_n = view;
  return true;
}

void Session::Note(const std::string& line) const {
  if (transcript_) transcript_(line);
}

std::string FormatPoint(Vec3 p) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%0.3f %0.3f %0.3f", p.x, p.y, p.z);
  return buffer;
}

std::string DescribeChains(const std::vector<Chain>& chains, PickKind kind) {
  if (kind == PickKind::Points) {
    std::size_t n = 0;
    for (const Chain& c : chains) n += c.elements.size();
    return std::to_string(n) + (n == 1 ? " point" : " points");
  }
  std::string sizes;
  for (const Chain& c : chains)
    sizes += (sizes.empty() ? "" : ", ") + std::to_string(c.elements.size()) + (c.closed ? " closed" : "");
  std::string text = std::to_string(chains.size()) + (chains.size() == 1 ? " chain" : " chains");
  bool one = chains.size() == 1 && chains.front().elements.size() == 1;
  if (!chains.empty()) text += " (" + sizes + (one ? " element)" : " elements)");
  return text;
}

namespace {

void Copy3(double out[3], Vec3 v) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
Vec3 Read3(const double in[3]) { return {in[0], in[1], in[2]}; }

const Entity* EntityOf(db_list_ent_type* eptr) {
  const Entity* e = reinterpret_cast<const Entity*>(eptr);
  return Session::Current().drawing().Holds(e) ? e : nullptr;
}
db_list_ent_type* PointerOf(const Entity* e) {
  return reinterpret_cast<db_list_ent_type*>(const_cast<Entity*>(e));
}

// The entity that a record describes: the drawing's own, or, for a record
// that the caller filled itself, one made from the record.
Entity FromRecord(const __ent& r) {
  if (const Entity* e = EntityOf(r.eptr)) return *e;
  Entity e;
  switch (r.id) {
    case L_ID:
      e.kind = Kind::Line;
      e.e1 = Read3(r.u.ln.e1);
      e.e2 = Read3(r.u.ln.e2);
      break;
    case A_ID:
      e.kind = Kind::Arc;
      e.center = Read3(r.u.ar.c);
      e.radius = r.u.ar.r;
      e.start = r.u.ar.sa;
      e.sweep = r.u.ar.sw;
      e.view = r.u.ar.view;
      SetArcEnds(Session::Current().drawing().views, e);
      break;
    default:
      e.kind = Kind::Point;
      e.e1 = e.e2 = Read3(r.u.pt.pt);
  }
  return e;
}

_CHAIN* ToChainList(const std::vector<Chain>& chains) {
  _CHAIN* head = nullptr;
  _CHAIN** tail = &head;
  for (const Chain& c : chains) {
    _CHAIN* node = new _CHAIN{nullptr, static_cast<char>(c.closed ? 1 : 0), nullptr};
    chain_ent* previous = nullptr;
    for (const ChainElement& el : c.elements) {
      chain_ent* item = new chain_ent{PointerOf(el.entity), static_cast<short>(el.reversed ? 1 : 0), nullptr, previous};
      if (previous) previous->next = item;
      else node->start = item;
      previous = item;
    }
    *tail = node;
    tail = &node->next;
  }
  return head;
}

std::string Quote(const char* text) { return std::string("\"") + (text ? text : "") + "\""; }

int Pick(PickKind kind, const char* prompt, _CHAIN** chains) {
  Session& s = Session::Current();
  const char* what = kind == PickKind::Contours ? "contours " : "points ";
  if (chains) *chains = nullptr;
  std::optional<std::vector<Chain>> answer;
  if (s.pickSource()) answer = s.pickSource()->Chains(kind, prompt ? prompt : "");
  else platform::Diagnostic("host: nothing to pick with (no pick script, no terminal): picking cancelled");
  if (!answer) {
    s.Note(what + Quote(prompt) + ": cancelled");
    return 1;
  }
  s.Note(what + Quote(prompt) + ": " + DescribeChains(*answer, kind));
  if (chains) *chains = ToChainList(*answer);
  else if (!answer->empty()) platform::Diagnostic("host: no chain list given: the chains are dropped");
  return 0;
}

}  // namespace

__ent EntityRecord(const Drawing& d, const Entity& e) {
  __ent r;
  std::memset(&r, 0, sizeof r);
  r.id = static_cast<int32_t>(e.kind);
  r.level = e.level;
  r.color = static_cast<uint8_t>(e.color);
  r.eptr = PointerOf(&e);
  std::snprintf(r.handle, sizeof r.handle, "%s", e.handle.c_str());
  switch (e.kind) {
    case Kind::Point: Copy3(r.u.pt.pt, e.e1); break;
    case Kind::Line:
      Copy3(r.u.ln.e1, e.e1);
      Copy3(r.u.ln.e2, e.e2);
      break;
    case Kind::Arc:
      Copy3(r.u.ar.c, e.center);
      r.u.ar.r = e.radius;
      r.u.ar.sa = e.start;
      r.u.ar.sw = e.sweep;
      r.u.ar.view = e.view;
      Copy3(r.u.ar.e1, e.e1);
      Copy3(r.u.ar.e2, e.e2);
      break;
    case Kind::Spline:
      Copy3(r.u.sp.e1, e.e1);
      Copy3(r.u.sp.e2, e.e2);
      r.u.sp.length = WalkLength(d.views, e);
      break;
  }
  return r;
}

}  // namespace host

using host::Session;

static_assert(offsetof(__ent, color) == 6, "the add-ins read the attribute byte at offset 6");

extern "C" {

ORV_HOST_API int RecordBoundaries_Add_Chain(char* file, char* function, long line, _CHAIN** chains, char flag) {
  Session::Current().Note(std::string("picker ") + (function ? function : "") + " (flag " +
                          std::to_string(static_cast<int>(flag)) + ")");
  return 0;
}

ORV_HOST_API int chain_it(const char* prompt, _CHAIN** chains) {
  return host::Pick(host::PickKind::Contours, prompt, chains);
}

ORV_HOST_API int chain_it_point(const char* prompt, _CHAIN** chains) {
  return host::Pick(host::PickKind::Points, prompt, chains);
}

ORV_HOST_API void free_chains(_CHAIN** chains) {
  if (!chains) return;
  for (_CHAIN* c = *chains; c;) {
    for (chain_ent* e = c->start; e;) {
      chain_ent* next = e->next;
      delete e;
      e = next;
    }
    _CHAIN* next = c->next;
    delete c;
    c = next;
  }
  *chains = nullptr;
}

ORV_HOST_API int get_ent_from_eptr(db_list_ent_type* eptr, __ent* e) {
  if (!e) return 0;
  const host::Entity* entity = host::EntityOf(eptr);
  if (!entity) {
    std::memset(e, 0, sizeof *e);
    return 0;
  }
  *e = host::EntityRecord(Session::Current().drawing(), *entity);
  return 1;
}

ORV_HOST_API void world_to_view(double in[3], short view, double out[3]) {
  host::Vec3 p = host::Read3(in);
  const host::View* v = Session::Current().drawing().views.Find(view);
  host::Copy3(out, v ? host::ToView(v->matrix, p) : p);
}

ORV_HOST_API void view_to_world(double in[3], short view, double out[3]) {
  host::Vec3 p = host::Read3(in);
  const host::View* v = Session::Current().drawing().views.Find(view);
  host::Copy3(out, v ? host::ToWorld(v->matrix, p) : p);
}

ORV_HOST_API int get_view_matrix(short view, double m[3][3]) {
  const host::View* v = Session::Current().drawing().views.Find(view);
  host::Mat3 matrix = v ? v->matrix : host::Mat3{};
  std::memcpy(m, matrix.m, sizeof matrix.m);
  return v ? 1 : 0;
}

ORV_HOST_API void init_creep(__ent* e, creep_rec* c) { init_creep_info(e, 0, c); }

ORV_HOST_API void init_creep_info(__ent* e, char from_second_end, creep_rec* c) {
  if (!c) return;
  c->eptr = e ? e->eptr : nullptr;
  c->from_second_end = from_second_end ? 1 : 0;
  c->length = e ? host::WalkLength(Session::Current().drawing().views, host::FromRecord(*e)) : 0;
}

ORV_HOST_API int creep_along_ent(__ent* e, creep_rec* c, double distance, double out[3]) {
  if (!e || !out) return 1;
  host::Entity entity = host::FromRecord(*e);
  const host::Views& views = Session::Current().drawing().views;
  bool fromSecond = c && c->from_second_end;
  host::Copy3(out, host::PointAlong(views, entity, distance, fromSecond));
  return distance >= host::WalkLength(views, entity) || !std::isfinite(distance) ? 1 : 0;
}

ORV_HOST_API int l_ints(l_2d* a, l_2d* b, double out[2], double* t1, double* t2, char* parallel) {
  std::optional<host::Intersection2d> hit;
  if (a && b)
    hit = host::IntersectLines(a->e1[0], a->e1[1], a->e2[0], a->e2[1], b->e1[0], b->e1[1], b->e2[0], b->e2[1]);
  if (parallel) *parallel = hit ? 0 : 1;
  if (!hit) return 0;
  if (out) {
    out[0] = hit->x;
    out[1] = hit->y;
  }
  if (t1) *t1 = hit->t1;
  if (t2) *t2 = hit->t2;
  return 1;
}

ORV_HOST_API int point_proc(const char* prompt, char* how, double pt[3], char* picked) {
  Session& s = Session::Current();
  std::optional<host::Vec3> p;
  if (s.pickSource()) p = s.pickSource()->Point(prompt ? prompt : "");
  else platform::Diagnostic("host: nothing to pick with (no pick script, no terminal): picking cancelled");
  if (picked) *picked = p ? 1 : 0;
  if (how) *how = p ? 1 : 0;
  if (!p) {
    s.Note("zero point " + host::Quote(prompt) + ": cancelled");
    return 0;
  }
  s.Note("zero point " + host::Quote(prompt) + ": " + host::FormatPoint(*p));
  if (pt) host::Copy3(pt, *p);
  return 1;
}

ORV_HOST_API double v_angle(double* v) { return v ? host::DirectionAngle(v[0], v[1]) : 0.0; }

}  // extern "C"
