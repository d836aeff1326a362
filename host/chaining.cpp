#include "host/chaining.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <unordered_set>
#include <unordered_map>

namespace host {

namespace {
bool Curve(const Entity& e) { return e.kind != Kind::Point; }
}  // namespace

// The curves' ends in cells of twice the tolerance (ends that count as
// connected lie in the same or neighbouring cells, rounding included), so that finding what touches a
// point looks at the neighbouring cells instead of the whole drawing.
class EndIndex {
 public:
  explicit EndIndex(const Drawing& d) {
    for (const Entity& e : d.entities) {
      if (!Curve(e)) continue;
      if (!Add(e, e.e1) || !Add(e, e.e2)) {
        // An end too far out for a cell: every lookup walks the drawing.
        all_ = &d.entities;
        cells_.clear();
        return;
      }
    }
  }

  // Calls `f` once for each curve with an end in the cells around the point,
  // or for every entity of the drawing.
  template <typename F>
  void Around(Vec3 at, F f) const {
    if (all_) {
      for (const Entity& e : *all_) f(e);
      return;
    }
    std::optional<Key> centre = KeyOf(at);
    if (!centre) return;
    std::vector<const Entity*> seen;  // a few: the curves meeting at one point
    for (long dx = -1; dx <= 1; ++dx)
      for (long dy = -1; dy <= 1; ++dy)
        for (long dz = -1; dz <= 1; ++dz) {
          auto it = cells_.find({centre->x + dx, centre->y + dy, centre->z + dz});
          if (it == cells_.end()) continue;
          for (const Entity* e : it->second)
            if (std::find(seen.begin(), seen.end(), e) == seen.end()) {
              seen.push_back(e);
              f(*e);
            }
        }
  }

 private:
  struct Key {
    long x, y, z;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const {
      return std::hash<long>()(k.x) ^ (std::hash<long>()(k.y) * 31) ^ (std::hash<long>()(k.z) * 1000003);
    }
  };
  static std::optional<long> Cell(double v) {
    double c = std::floor(v / (2 * kChainTolerance));
    if (!(std::fabs(c) < 1e15)) return std::nullopt;
    return static_cast<long>(c);
  }
  static std::optional<Key> KeyOf(Vec3 p) {
    std::optional<long> x = Cell(p.x), y = Cell(p.y), z = Cell(p.z);
    if (!x || !y || !z) return std::nullopt;
    return Key{*x, *y, *z};
  }
  bool Add(const Entity& e, Vec3 end) {
    std::optional<Key> key = KeyOf(end);
    if (!key) return false;
    std::vector<const Entity*>& cell = cells_[*key];
    if (cell.empty() || cell.back() != &e) cell.push_back(&e);
    return true;
  }

  std::unordered_map<Key, std::vector<const Entity*>, Hash> cells_;
  const std::vector<Entity>* all_ = nullptr;
};

namespace {

// The one unused curve that touches the point, oriented to start there
// (`leaving`) or to end there; nothing at a free end or a branch.
std::optional<ChainElement> Next(const EndIndex& index, const std::unordered_set<const Entity*>& used, Vec3 at, bool leaving) {
  std::optional<ChainElement> found;
  bool branch = false;
  index.Around(at, [&](const Entity& e) {
    if (branch || !Curve(e) || used.count(&e)) return;
    bool atFirst = Near(e.e1, at, kChainTolerance), atSecond = Near(e.e2, at, kChainTolerance);
    if (!atFirst && !atSecond) return;
    if (found) branch = true;
    found = ChainElement{&e, leaving ? !atFirst : !atSecond};
  });
  if (branch) return std::nullopt;
  return found;
}

}  // namespace

Chain ChainOf(std::vector<ChainElement> elements) {
  Chain c;
  c.elements = std::move(elements);
  c.closed = !c.elements.empty() && Curve(*c.elements.front().entity) &&
             Near(c.elements.back().End(), c.elements.front().Start(), kChainTolerance);
  return c;
}

ChainEnds::ChainEnds(const Drawing& drawing) : index_(std::make_unique<EndIndex>(drawing)) {}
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
  std::unordered_set<const Entity*> used{&entity};
  auto closes = [&] { return Near(c.elements.back().End(), c.elements.front().Start(), kChainTolerance); };
  while (!closes()) {
    std::optional<ChainElement> next = Next(index, used, c.elements.back().End(), true);
    if (!next) break;
    used.insert(next->entity);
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
    used.insert(previous->entity);
    before.push_front(*previous);
  }
  c.elements.insert(c.elements.begin(), before.begin(), before.end());
  return c;
}

}  // namespace host
