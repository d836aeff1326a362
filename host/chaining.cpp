#include "host/chaining.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>

namespace host {

namespace {
bool Curve(const Entity& e) { return e.kind != Kind::Point; }
}  // namespace

// One end of a curve, kept with the curve so that a look-up reads no entity.
struct End {
  Vec3 at;
  const Entity* entity;
  bool second;
};

// The curves' ends in cells of many times the tolerance, so that finding
// what touches a point looks at its own cell, and at a neighbouring one only
// where the point lies within the tolerance of the cell's side. Each end is
// in one cell.
class EndIndex {
 public:
  explicit EndIndex(const Drawing& d) {
    std::vector<End> ends;
    std::vector<Key> keys;
    for (const Entity& e : d.entities) {
      if (!Curve(e)) continue;
      for (End end : {End{e.e1, &e, false}, End{e.e2, &e, true}}) {
        std::optional<Key> key = KeyOf(end.at);
        if (!key) {
          // An end too far out for a cell: every lookup walks the drawing.
          all_ = &d.entities;
          return;
        }
        ends.push_back(end);
        keys.push_back(*key);
      }
    }
    // An open-addressed table of the cells, each naming its run of ends in
    // one array, so that a look-up reads two places of memory.
    std::size_t size = 16;
    while (size < 2 * keys.size()) size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    std::vector<std::size_t> slotOf(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      std::size_t at = Probe(keys[i]);
      if (slots_[at].count == 0) slots_[at].key = keys[i];
      ++slots_[at].count;
      slotOf[i] = at;
    }
    std::size_t first = 0;
    for (Slot& slot : slots_) {
      slot.first = first;
      first += slot.count;
    }
    ends_.resize(ends.size());
    std::vector<std::size_t> filled(size, 0);
    for (std::size_t i = 0; i < ends.size(); ++i) ends_[slots_[slotOf[i]].first + filled[slotOf[i]]++] = ends[i];
  }

  // Calls `f` for each curve end in the cells around the point, or for
  // every end of the drawing.
  template <typename F>
  void Around(Vec3 at, F f) const {
    if (all_) {
      for (const Entity& e : *all_) {
        if (!Curve(e)) continue;
        f(End{e.e1, &e, false});
        f(End{e.e2, &e, true});
      }
      return;
    }
    std::optional<Key> centre = KeyOf(at);
    if (!centre) return;
    // Per axis the cells that the tolerance around the point reaches
    // (a little more, for rounding).
    long from[3], to[3];
    const double v[3] = {at.x, at.y, at.z};
    const long c[3] = {centre->x, centre->y, centre->z};
    for (int i = 0; i < 3; ++i) {
      double reach = 1.5 * kChainTolerance;
      from[i] = c[i] - (Cell(v[i] - reach).value_or(c[i]) < c[i] ? 1 : 0);
      to[i] = c[i] + (Cell(v[i] + reach).value_or(c[i]) > c[i] ? 1 : 0);
    }
    for (long x = from[0]; x <= to[0]; ++x)
      for (long y = from[1]; y <= to[1]; ++y)
        for (long z = from[2]; z <= to[2]; ++z) {
          const Slot& slot = slots_[Probe({x, y, z})];
          for (std::size_t i = slot.first; i < slot.first + slot.count; ++i) f(ends_[i]);
        }
  }

 private:
  struct Key {
    long x, y, z;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const {
      std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
      h = (h ^ static_cast<std::uint64_t>(k.y)) * 0xC2B2AE3D27D4EB4Full;
      h = (h ^ static_cast<std::uint64_t>(k.z)) * 0x165667B19E3779F9ull;
      return static_cast<std::size_t>(h ^ (h >> 29));
    }
  };
  // Cells centred on the multiples of their size, so that the round
  // numbers drawings are made of lie in the middle of one.
  static std::optional<long> Cell(double v) {
    double c = std::floor(v / (16 * kChainTolerance) + 0.5);
    if (!(std::fabs(c) < 1e15)) return std::nullopt;
    return static_cast<long>(c);
  }
  static std::optional<Key> KeyOf(Vec3 p) {
    std::optional<long> x = Cell(p.x), y = Cell(p.y), z = Cell(p.z);
    if (!x || !y || !z) return std::nullopt;
    return Key{*x, *y, *z};
  }
  struct Slot {
    Key key{0, 0, 0};
    std::size_t first = 0, count = 0;  // empty while count is 0
  };
  // The cell's slot, or the empty one where it would go.
  std::size_t Probe(const Key& key) const {
    std::size_t at = Hash()(key) & mask_;
    while (slots_[at].count != 0 && !(slots_[at].key == key)) at = (at + 1) & mask_;
    return at;
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::vector<End> ends_;
  const std::vector<Entity>* all_ = nullptr;
};

namespace {

// The drawing's entities taken into the chain so far.
class Used {
 public:
  explicit Used(const Drawing& d) : drawing_(d), taken_(d.entities.size()) {}
  void Take(const Entity* e) {
    if (drawing_.Holds(e)) taken_[Position(e)] = true;
    else other_ = e;  // the entity chained from, when it is not the drawing's
  }
  bool Taken(const Entity* e) const { return drawing_.Holds(e) ? taken_[Position(e)] : e == other_; }

 private:
  std::size_t Position(const Entity* e) const { return static_cast<std::size_t>(e - drawing_.entities.data()); }
  const Drawing& drawing_;
  std::vector<bool> taken_;
  const Entity* other_ = nullptr;
};

// The one unused curve that touches the point, oriented to start there
// (`leaving`) or to end there; nothing at a free end or a branch.
std::optional<ChainElement> Next(const EndIndex& index, const Used& used, Vec3 at, bool leaving) {
  const Entity* found = nullptr;
  bool atFirst = false, atSecond = false, branch = false;
  index.Around(at, [&](const End& end) {
    if (branch || !Near(end.at, at, kChainTolerance) || used.Taken(end.entity)) return;
    if (found && found != end.entity) branch = true;
    found = end.entity;
    (end.second ? atSecond : atFirst) = true;
  });
  if (branch || !found) return std::nullopt;
  return ChainElement{found, leaving ? !atFirst : !atSecond};
}

}  // namespace

Chain ChainOf(std::vector<ChainElement> elements) {
  Chain c;
  c.elements = std::move(elements);
  c.closed = !c.elements.empty() && Curve(*c.elements.front().entity) &&
             Near(c.elements.back().End(), c.elements.front().Start(), kChainTolerance);
  return c;
}

ChainEnds::ChainEnds(const Drawing& drawing) : drawing_(drawing), index_(std::make_unique<EndIndex>(drawing)) {}
ChainEnds::~ChainEnds() = default;

Chain ChainFrom(const Drawing& d, const Entity& entity, bool reversed) {
  if (!Curve(entity)) return ChainOf({{&entity, reversed}});
  return ChainEnds(d).From(entity, reversed);
}

Chain ChainEnds::From(const Entity& entity, bool reversed) const {
  Chain c;
  c.elements.push_back({&entity, reversed});
  if (!Curve(entity)) return c;
  const EndIndex& index = *index_;
  Used used(drawing_);
  used.Take(&entity);
  auto closes = [&] { return Near(c.elements.back().End(), c.elements.front().Start(), kChainTolerance); };
  while (!closes()) {
    std::optional<ChainElement> next = Next(index, used, c.elements.back().End(), true);
    if (!next) break;
    used.Take(next->entity);
    c.elements.push_back(*next);
  }
  if (closes()) {
    c.closed = true;
    return c;
  }
  std::deque<ChainElement> before;
  while (true) {
    std::optional<ChainElement> previous =
        Next(index, used, before.empty() ? c.elements.front().Start() : before.front().Start(), false);
    if (!previous) break;
    used.Take(previous->entity);
    before.push_front(*previous);
  }
  c.elements.insert(c.elements.begin(), before.begin(), before.end());
  return c;
}

}  // namespace host
