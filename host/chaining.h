// Chains of entities: given element by element, or found from one entity by
// following connected ends as a CAD host's chaining does.
#pragma once
#include <memory>
#include <vector>

#include "host/drawing.h"

namespace host {

// Ends closer than this in every coordinate count as connected.
constexpr double kChainTolerance = 0.0001;

struct ChainElement {
  const Entity* entity;
  bool reversed;  // runs from the entity's second end to its first
  Vec3 Start() const { return reversed ? entity->e2 : entity->e1; }
  Vec3 End() const { return reversed ? entity->e1 : entity->e2; }
};

struct Chain {
  std::vector<ChainElement> elements;
  bool closed = false;
};

// The elements as given; closed when the last ends where the first starts.
Chain ChainOf(std::vector<ChainElement> elements);

// From the entity, in its direction or against it: forward from its end
// while exactly one unused line, arc or spline starts or ends there, and,
// when that does not come back to the start, backward from its start the
// same way, so that the chain begins at the contour's free end. It stops at
// a branch (two entities meeting the end). A point is a chain of its own.
Chain ChainFrom(const Drawing& drawing, const Entity& entity, bool reversed);

// The drawing's curve ends found once for many chains from one drawing,
// which must stay as it is while this lives.
class EndIndex;
class ChainEnds {
 public:
  explicit ChainEnds(const Drawing& drawing);
  ~ChainEnds();
  Chain From(const Entity& entity, bool reversed) const;

 private:
  const Drawing& drawing_;
  std::unique_ptr<EndIndex> index_;
};

}  // namespace host
