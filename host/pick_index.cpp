#include "host/pick_index.h"

namespace host {

PickIndex::PickIndex(const Drawing& drawing)
    : d_(drawing), entities_(drawing.entities.data()), count_(drawing.entities.size()), outlines_(drawing) {}

bool PickIndex::Fits(const Drawing& drawing) const {
  return &drawing == &d_ && drawing.entities.data() == entities_ && drawing.entities.size() == count_;
}

const ViewIndex& PickIndex::View(short view) {
  if (const ViewIndex* found = views_.Find(view)) return *found;
  const host::View* v = d_.views.Find(view);
  return views_.Add(view, std::make_unique<ViewIndex>(outlines_, v ? v->matrix : Mat3{}));
}

const ChainEnds& PickIndex::Ends() {
  if (!ends_) ends_ = std::make_unique<ChainEnds>(d_);
  return *ends_;
}

}  // namespace host
