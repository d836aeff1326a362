#include "host/chaining.h"

#include <algorithm>
#include <set>

namespace host {

namespace {

bool Curve(const Entity& e) { return e.kind != Kind::Point; }

// The one unused curve that touches the point, oriented to start there
// (`leaving`) or to end there; nothing at a free end or a branch.
std::optional<ChainElement> Next(const Drawing& d, const std::set<const Entity*>& used, Vec3 at, bool leaving) {
  std::optional<ChainElement> found;
  for (const Entity& e : d.entities) {
    if (!Curve(e) || used.count(&e)) continue;
    bool atFirst = Near(e.e1, at, kChainTolerance), atSecond = Near(e.e2, at, kChainTolerance);
    if (!atFirst && !atSecond) continue;
    if (found) return std::nullopt;
    found = ChainElement{&e, leaving ? !atFirst : !atSecond};
  }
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

Chain ChainFrom(const Drawing& d, const Entity& entity, bool reversed) {
  Chain c;
  c.elements.push_back({&entity, reversed});
  if (!Curve(entity)) return c;
  std::set<const Entity*> used{&entity};
  auto closes = [&] { return Near(c.elements.back().End(), c.elements.front().Start(), kChainTolerance); };
  while (!closes()) {
    std::optional<ChainElement> next = Next(d, used, c.elements.back().End(), true);
    if (!next) break;
    used.insert(next->entity);
    c.elements.push_back(*next);
  }
  if (closes()) {
    c.closed = true;
    return c;
  }
  while (true) {
    std::optional<ChainElement> before = Next(d, used, c.elements.front().Start(), false);
    if (!before) break;
    used.insert(before->entity);
    c.elements.insert(c.elements.begin(), *before);
  }
  return c;
}

}  // namespace host
