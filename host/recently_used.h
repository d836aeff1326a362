// The few values used last, by key: a small cache for what is costly to make
// again and is asked for again soon (a view's grid, a plotted picture).
#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace host {

// The oldest goes when a new one comes.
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

}  // namespace host
