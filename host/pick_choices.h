// What a picker has chosen so far: chains in order, each choice one step
// that Backspace takes back, and which entities are in them, so a repaint
// asks that of an entity at once instead of searching the chains.
#pragma once
#include <cstdint>
#include <vector>

#include "host/chaining.h"

namespace host {

class Choices {
 public:
  // `contours`: chains close when they come back to their start (a points
  // pick gives one open chain).
  Choices(const Drawing& drawing, bool contours);

  const std::vector<Chain>& chains() const { return chains_; }
  bool Chosen(const Entity& e) const;
  // Changes with every choice, reversal and undo (for repainting).
  std::uint64_t version() const { return version_; }
  // The choices made (each one Undo takes back).
  std::size_t steps() const { return steps_.size(); }

  // One choice each:
  void AddChain(Chain chain);
  // The elements at the end of the last chain, or as a new chain.
  void Append(const std::vector<ChainElement>& elements, bool newChain);
  // The entity on from the last chain's free end, as Join turns it; nothing
  // is chosen when it does not go on from there.
  Joining::Fault Extend(const Entity& e);

  // The last chain against its direction: its start and direction flip.
  void ReverseLastChain();
  // Takes the last choice back: the elements it added, wherever a reversal
  // has put them since; false when there is none.
  bool Undo();

 private:
  struct Step {
    bool newChain;
    std::vector<const Entity*> added;  // in the order added
    bool turnedFirst;                  // the chain's first element was turned to meet the added one
  };
  void Count(const ChainElement& el, int by);
  void Changed();

  const Drawing& d_;
  bool contours_;
  std::vector<Chain> chains_;
  std::vector<Step> steps_;
  std::vector<std::uint32_t> count_;  // per entity, how often it is chosen
  std::uint64_t version_ = 0;
};

}  // namespace host
