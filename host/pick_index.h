// What the picking screen looks things up in, made once for a drawing and
// kept from pick to pick: the entities' outlines, their grid in the views
// shown lately, and the ends that touch each other for chaining.
#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "host/chaining.h"
#include "host/spatial_index.h"

namespace host {

// The few values used last, by key; the oldest goes when a new one comes.
template <typename Key, typename Value>
class RecentlyUsed {
 public:
  explicit RecentlyUsed(std::size_t kept) : kept_(kept) {}
  // The value of the key, now the latest; nullptr when there is none.
  Value* Find(const Key& key) {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i].first == key) {
        std::rotate(items_.begin(), items_.begin() + static_cast<long>(i), items_.begin() + static_cast<long>(i) + 1);
        return items_.front().second.get();
      }
    return nullptr;
  }
  Value& Add(const Key& key, std::unique_ptr<Value> value) {
    if (items_.size() == kept_) items_.pop_back();
    items_.insert(items_.begin(), {key, std::move(value)});
    return *items_.front().second;
  }

 private:
  std::size_t kept_;
  std::vector<std::pair<Key, std::unique_ptr<Value>>> items_;
};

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
