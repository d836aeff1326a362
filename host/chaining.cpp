#include "host/chaining.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>

namespace host {

namespace {
bool Curve(const Entity& e) { return e.kind != Kind::Point; }
bool Touches(const Entity& e, Vec3 at);
}  // namespace

// The curves' ends in cells of twice the tolerance (ends that count as
// connected lie in the same or neighbouring cells, rounding included), so that finding what touches a
// point looks at the neighbouring cells instead of the whole drawing.
class EndIndex {
 public:
  explicit EndIndex(const Drawing& d) {
    cells_.reserve(d.entities.size() * 2);  // growing it costs more than the lookups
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
  // or for every entity of the drawing, until it answers false.
  template <typename F>
  void Around(Vec3 at, F f) const {
    if (all_) {
      for (const Entity& e : *all_)
        if (!f(e)) return;
      return;
    }
    // Ends within the tolerance lie at most one cell over, on the side
    // the point is nearer: two cells a coordinate.
    Vec3 reach{1.5 * kChainTolerance, 1.5 * kChainTolerance, 1.5 * kChainTolerance};
    std::optional<Key> lo = KeyOf(at - reach), hi = KeyOf(at + reach);
    if (!lo || !hi) return;
    std::vector<const Entity*> seen;  // a few: the curves meeting at one point
    for (long x = lo->x; x <= hi->x; ++x)
      for (long y = lo->y; y <= hi->y; ++y)
        for (long z = lo->z; z <= hi->z; ++z) {
          auto it = cells_.find({x, y, z});
          if (it == cells_.end()) continue;
          for (const Entity* e : it->second)
            if (std::find(seen.begin(), seen.end(), e) == seen.end()) {
              seen.push_back(e);
              if (!f(*e)) return;
            }
        }
  }
  bool everything() const { return all_ != nullptr; }

 private:
  struct Key {
    long x, y, z;
    bool operator==(const Key&) const = default;
  };
  // Ends on a regular grid make plain xor hashes collide: mix each number.
  struct Hash {
    static std::size_t Mix(std::uint64_t v) {
      v ^= v >> 33;
      v *= 0xff51afd7ed558ccdULL;
      v ^= v >> 33;
      return static_cast<std::size_t>(v);
    }
    std::size_t operator()(const Key& k) const {
      return Mix(static_cast<std::uint64_t>(k.x) + Mix(static_cast<std::uint64_t>(k.y) + Mix(static_cast<std::uint64_t>(k.z))));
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
bool Touches(const Entity& e, Vec3 at) {
  return Curve(e) && (Near(e.e1, at, kChainTolerance) || Near(e.e2, at, kChainTolerance));
}
}  // namespace

// What touches each end, found once, so that following a contour is a walk
// along lists (a drawing too far out for cells is searched each time). A
// list stops at a few more curves than a chain can pass: where that many
// meet, the chain has a branch however many of them it has taken.
ChainEnds::ChainEnds(const Drawing& d) : d_(d), index_(std::make_unique<EndIndex>(d)) {
  if (index_->everything()) return;
  constexpr std::size_t kListed = 8;
  first_.reserve(d.entities.size() * 2 + 1);
  for (const Entity& e : d.entities)
    for (Vec3 end : {e.e1, e.e2}) {
      std::size_t from = touching_.size();
      first_.push_back(static_cast<std::uint32_t>(from));
      if (!Curve(e)) continue;
      index_->Around(end, [&](const Entity& t) {
        if (Touches(t, end)) touching_.push_back(&t);
        return touching_.size() - from < kListed;
      });
    }
  first_.push_back(static_cast<std::uint32_t>(touching_.size()));
}
ChainEnds::~ChainEnds() = default;

std::span<const Entity* const> ChainEnds::Touching(const Entity& e, bool second, Vec3 at,
                                                    std::vector<const Entity*>& buffer) const {
  if (!first_.empty() && d_.Holds(&e)) {
    std::size_t end = static_cast<std::size_t>(&e - d_.entities.data()) * 2 + (second ? 1 : 0);
    return {touching_.data() + first_[end], touching_.data() + first_[end + 1]};
  }
  buffer.clear();
  index_->Around(at, [&](const Entity& t) {
    if (Touches(t, at)) buffer.push_back(&t);
    return true;
  });
  return buffer;
}

namespace {

// Which entities a chain has taken so far.
class Used {
 public:
  explicit Used(const Drawing& d) : d_(d), taken_(d.entities.size(), false) {}
  bool operator()(const Entity& e) const {
    return d_.Holds(&e) ? taken_[static_cast<std::size_t>(&e - d_.entities.data())] : &e == outside_;
  }
  void Take(const Entity& e) {
    if (d_.Holds(&e)) taken_[static_cast<std::size_t>(&e - d_.entities.data())] = true;
    else outside_ = &e;
  }

 private:
  const Drawing& d_;
  std::vector<bool> taken_;
  const Entity* outside_ = nullptr;
};

// The one unused curve that touches the element's end (`leaving`, oriented
// to start there) or its start (oriented to end there); nothing at a free
// end or a branch.
std::optional<ChainElement> Next(const ChainEnds& ends, const Used& used, const ChainElement& from, bool leaving) {
  Vec3 at = leaving ? from.End() : from.Start();
  std::vector<const Entity*> buffer;
  std::optional<ChainElement> found;
  for (const Entity* e : ends.Touching(*from.entity, leaving != from.reversed, at, buffer)) {
    if (used(*e)) continue;
    if (found) return std::nullopt;  // a branch
    found = ChainElement{e, leaving ? !Near(e->e1, at, kChainTolerance) : !Near(e->e2, at, kChainTolerance)};
  }
  return found;
}

}  // namespace

Joining Join(std::vector<ChainElement>& elements, const Entity& e, std::optional<bool> reversed,
             bool firstAsWritten) {
  if (elements.empty()) {
    elements.push_back({&e, reversed.value_or(false)});
    return {};
  }
  if (std::ranges::any_of(elements, [&](const ChainElement& el) { return el.entity == &e; }))
    return {Joining::Fault::InChain};  // a contour runs over an element once
  auto from = [&](Vec3 at) -> std::optional<ChainElement> {
    for (bool turned : {false, true}) {
      ChainElement el{&e, turned};
      if ((!reversed || *reversed == turned) && Near(el.Start(), at, kChainTolerance)) return el;
    }
    return std::nullopt;
  };
  if (std::optional<ChainElement> el = from(elements.back().End())) {
    elements.push_back(*el);
    return {};
  }
  if (elements.size() == 1 && !firstAsWritten) {
    if (std::optional<ChainElement> el = from(elements.front().Start())) {
      elements.front().reversed = !elements.front().reversed;
      elements.push_back(*el);
      return {Joining::Fault::None, true};
    }
  }
  return {Joining::Fault::Apart};
}

std::string JoinFaultText(Joining::Fault fault, const std::string& handle) {
  switch (fault) {
    case Joining::Fault::None: break;
    case Joining::Fault::InChain: return handle + " is in the chain already";
    case Joining::Fault::Apart: return handle + " does not meet the chain's end";
  }
  return "";
}

bool Closes(const std::vector<ChainElement>& elements) {
  return !elements.empty() && Curve(*elements.front().entity) &&
         Near(elements.back().End(), elements.front().Start(), kChainTolerance);
}

Chain ChainOf(std::vector<ChainElement> elements) {
  Chain c;
  c.elements = std::move(elements);
  c.closed = Closes(c.elements);
  return c;
}

Chain ChainFrom(const Drawing& d, const Entity& entity, bool reversed) {
  if (!Curve(entity)) return ChainOf({{&entity, reversed}});
  return ChainFrom(d, ChainEnds(d), entity, reversed);
}

Chain ChainFrom(const Drawing& d, const ChainEnds& ends, const Entity& entity, bool reversed) {
  Chain c;
  c.elements.push_back({&entity, reversed});
  if (!Curve(entity)) return c;
  Used used(d);
  used.Take(entity);
  auto closes = [&] { return Near(c.elements.back().End(), c.elements.front().Start(), kChainTolerance); };
  while (!closes()) {
    std::optional<ChainElement> next = Next(ends, used, c.elements.back(), true);
    if (!next) break;
    used.Take(*next->entity);
    c.elements.push_back(*next);
  }
  if (closes()) {
    c.closed = true;
    return c;
  }
  std::deque<ChainElement> before;
  while (true) {
    std::optional<ChainElement> previous =
        Next(ends, used, before.empty() ? c.elements.front() : before.front(), false);
    if (!previous) break;
    used.Take(*previous->entity);
    before.push_front(*previous);
  }
  c.elements.insert(c.elements.begin(), before.begin(), before.end());
  return c;
}

std::optional<Chain> ChainBetween(const Drawing& d, const ChainEnds& ends, const Entity& from, const Entity& to) {
  Chain whole = ChainFrom(d, ends, from, false);
  std::vector<ChainElement>& els = whole.elements;
  auto at = [&](const Entity& e) {
    return static_cast<std::size_t>(
        std::find_if(els.begin(), els.end(), [&](const ChainElement& el) { return el.entity == &e; }) - els.begin());
  };
  std::size_t start = at(from), end = at(to);
  if (end == els.size()) return std::nullopt;
  std::vector<ChainElement> part;
  if (whole.closed || end >= start) {
    for (std::size_t i = start;; i = (i + 1) % els.size()) {
      part.push_back(els[i]);
      if (i == end) break;
    }
  } else {
    for (std::size_t i = start + 1; i-- > end;) part.push_back({els[i].entity, !els[i].reversed});
  }
  return ChainOf(std::move(part));
}

}  // namespace host
