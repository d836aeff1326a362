// What the picking screen looks things up in, made once for a drawing and
// kept from pick to pick: the entities' outlines, their grid in the views
// shown lately, and the ends that touch each other for chaining.
#pragma once
#include <memory>

#include "host/chaining.h"
#include "host/recently_used.h"
#include "host/spatial_index.h"

namespace host {

class PickIndex {
 public:
  explicit PickIndex(const Drawing& drawing);
  const Drawing& drawing() const { return d_; }
  // Whether it was made for this drawing as it is now.
  bool Fits(const Drawing& drawing) const;
  // The grid of a view of the drawing.
  const ViewIndex& View(short view);
  const ChainEnds& Ends();

 private:
  const Drawing& d_;
  const Entity* entities_;
  std::size_t count_;
  Outlines outlines_;
  RecentlyUsed<short, ViewIndex> views_{3};  // each as large as the drawing
  std::unique_ptr<ChainEnds> ends_;
};

}  // namespace host
