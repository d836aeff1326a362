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
  Step step{true, {}, false};
  for (const ChainElement& el : chain.elements) {
    Count(el, 1);
    step.added.push_back(el.entity);
  }
  steps_.push_back(std::move(step));
  chains_.push_back(std::move(chain));
  ++version_;
}

void Choices::Append(const std::vector<ChainElement>& elements, bool newChain) {
  Step step{newChain || chains_.empty(), {}, false};
  if (step.newChain) chains_.emplace_back();
  for (const ChainElement& el : elements) {
    Count(el, 1);
    chains_.back().elements.push_back(el);
    step.added.push_back(el.entity);
  }
  steps_.push_back(std::move(step));
  Changed();
}

Joining::Fault Choices::Extend(const Entity& e) {
  bool fresh = chains_.empty();
  if (fresh) chains_.emplace_back();
  std::vector<ChainElement>& els = chains_.back().elements;
  Joining j = Join(els, e, std::nullopt, false);
  if (j.fault != Joining::Fault::None) {
    if (fresh) chains_.pop_back();
    return j.fault;
  }
  Count(els.back(), 1);
  steps_.push_back({fresh, {&e}, j.turnedFirst});
  Changed();
  return j.fault;
}

void Choices::ReverseLastChain() {
  if (chains_.empty()) return;
  std::vector<ChainElement>& els = chains_.back().elements;
  std::reverse(els.begin(), els.end());
  for (ChainElement& el : els) el.reversed = !el.reversed;
  ++version_;
}

bool Choices::Undo() {
  if (steps_.empty()) return false;
  Step s = std::move(steps_.back());
  steps_.pop_back();
  std::vector<ChainElement>& els = chains_.back().elements;
  for (const ChainElement& el : els) Count(el, -1);
  if (s.newChain) {
    chains_.pop_back();
  } else {
    // The step's elements stand at the chain's end, or, reversed since, at
    // its start in the opposite order.
    std::size_t n = std::min(s.added.size(), els.size());
    bool atStart = true;
    for (std::size_t i = 0; i < n && atStart; ++i) atStart = els[n - 1 - i].entity == s.added[i];
    bool atEnd = true;
    for (std::size_t i = 0; i < n && atEnd; ++i) atEnd = els[els.size() - n + i].entity == s.added[i];
    if (atStart && !atEnd) els.erase(els.begin(), els.begin() + static_cast<long>(n));
    else els.resize(els.size() - n);
    // The element that the step turned, alone again, turns back.
    if (s.turnedFirst && els.size() == 1) els.front().reversed = !els.front().reversed;
    for (const ChainElement& el : els) Count(el, 1);
  }
  Changed();
  return true;
}

}  // namespace host
