#include "host/pick_choices.h"

#include <algorithm>

namespace host {

Choices::Choices(const Drawing& drawing, bool contours)
    : d_(drawing), contours_(contours), count_(drawing.entities.size(), 0) {}

bool Choices::Chosen(const Entity& e) const {
  return d_.Holds(&e) && count_[static_cast<std::size_t>(&e - d_.entities.data())] > 0;
}

void Choices::Count(const ChainElement& el, int by) {
  if (d_.Holds(el.entity)) count_[static_cast<std::size_t>(el.entity - d_.entities.data())] += by;
}

void Choices::Changed() {
  ++version_;
  if (contours_ && !chains_.empty()) chains_.back().closed = Closes(chains_.back().elements);
}

void Choices::AddChain(Chain chain) {
  steps_.push_back({chains_.size(), chains_.empty() ? 0 : chains_.back().elements.size()});
  for (const ChainElement& el : chain.elements) Count(el, 1);
  chains_.push_back(std::move(chain));
  ++version_;
}

void Choices::Append(const std::vector<ChainElement>& elements, bool newChain) {
  steps_.push_back({chains_.size(), chains_.empty() ? 0 : chains_.back().elements.size()});
  if (newChain || chains_.empty()) chains_.emplace_back();
  for (const ChainElement& el : elements) {
    Count(el, 1);
    chains_.back().elements.push_back(el);
  }
  Changed();
}

void Choices::ReverseLastChain() {
  if (chains_.empty()) return;
  std::vector<ChainElement>& els = chains_.back().elements;
  std::reverse(els.begin(), els.end());
  for (ChainElement& el : els) el.reversed = !el.reversed;
  ++version_;
}

void Choices::ReverseLastElement() {
  if (chains_.empty() || chains_.back().elements.empty()) return;
  chains_.back().elements.back().reversed = !chains_.back().elements.back().reversed;
  Changed();
}

bool Choices::Undo() {
  if (steps_.empty()) return false;
  Step s = steps_.back();
  steps_.pop_back();
  while (chains_.size() > s.chains) {
    for (const ChainElement& el : chains_.back().elements) Count(el, -1);
    chains_.pop_back();
  }
  if (!chains_.empty()) {
    std::vector<ChainElement>& els = chains_.back().elements;
    for (std::size_t i = s.elements; i < els.size(); ++i) Count(els[i], -1);
    els.resize(std::min(els.size(), s.elements));
  }
  Changed();
  return true;
}

}  // namespace host
