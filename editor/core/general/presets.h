// Tables of selection rules: the entry picked in a choice box decides the
// values of the rule's target fields (LineDialog::SetValues).
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace editor {

template <std::size_t N>
struct Preset {
  std::string_view entry;  // "": every entry no other row names
  std::array<std::string_view, N> values;  // one per target, in target order
};

// The row of the entry, else the "" row; nullptr when there is neither.
template <std::size_t N>
const Preset<N>* FindPreset(std::span<const Preset<N>> presets, std::string_view entry) {
  const Preset<N>* fallback = nullptr;
  for (const Preset<N>& preset : presets) {
    if (preset.entry == entry) return &preset;
    if (preset.entry.empty() && fallback == nullptr) fallback = &preset;
  }
  return fallback;
}

}  // namespace editor
