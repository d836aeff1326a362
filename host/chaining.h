// Chains of entities: given element by element, or found from one entity by
// following connected ends as a CAD host's chaining does.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <optional>
#include <string>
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
bool Closes(const std::vector<ChainElement>& elements);

// An element added to a chain built element by element (single chaining):
// it goes on from the chain's free end, turned so that it starts there, or
// as written when `reversed` is given. The second element may meet either
// end of the first, which is then turned to end there, unless the first's
// direction is `firstAsWritten`.
struct Joining {
  enum class Fault { None, InChain, Apart };
  Fault fault = Fault::None;
  bool turnedFirst = false;
};
Joining Join(std::vector<ChainElement>& elements, const Entity& e, std::optional<bool> reversed,
             bool firstAsWritten);
// "10C is in the chain already", "10C does not meet the chain's end".
std::string JoinFaultText(Joining::Fault fault, const std::string& handle);

class EndIndex;
// The curves' ends of a drawing, looked up by place: made once for many
// chainings on the same drawing.
class ChainEnds {
 public:
  explicit ChainEnds(const Drawing& drawing);
  ~ChainEnds();
  // The curves with an end at the entity's first or `second` end, which is
  // `at` (`buffer` holds them where they are looked up).
  std::span<const Entity* const> Touching(const Entity& e, bool second, Vec3 at,
                                          std::vector<const Entity*>& buffer) const;

 private:
  const Drawing& d_;
  std::unique_ptr<EndIndex> index_;
  std::vector<std::uint32_t> first_;  // per entity end, where its list starts in touching_
  std::vector<const Entity*> touching_;
};

// From the entity, in its direction or against it: forward from its end
// while exactly one unused line, arc or spline starts or ends there, and,
// when that does not come back to the start, backward from its start the
// same way, so that the chain begins at the contour's free end. It stops at
// a branch (two entities meeting the end). A point is a chain of its own.
Chain ChainFrom(const Drawing& drawing, const Entity& entity, bool reversed);
Chain ChainFrom(const Drawing& drawing, const ChainEnds& ends, const Entity& entity, bool reversed);

// The part of the contour through `from` that runs from it to `to`, both
// included, leaving `from` towards `to` (on a closed contour in the
// direction of `from`); nothing when `to` is not on that contour.
std::optional<Chain> ChainBetween(const Drawing& drawing, const ChainEnds& ends, const Entity& from, const Entity& to);

}  // namespace host
