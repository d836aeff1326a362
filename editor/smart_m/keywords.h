// Keyword lists in the loaded language: views into g_texts2, taken when a
// dialog opens (the texts may load after the field tables are made). An
// entry that is not a keyword of the text table is a literal ("G00").
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "editor/core/editor_state.h"

namespace editor::smart_m {

struct Word {
  int textId = 0;  // 0: the literal
  std::string_view literal = {};
};
constexpr Word K(int textId) { return {textId, {}}; }
constexpr Word L(std::string_view literal) { return {0, literal}; }

inline std::string_view WordText(Word word) {
  return word.textId != 0 ? std::string_view(Text2(word.textId)) : word.literal;
}

template <std::size_t N>
void TakeWords(std::array<std::string_view, N>& words, const int (&ids)[N]) {
  for (std::size_t i = 0; i < N; ++i) words[i] = Text2(ids[i]);
}

// Whether a value is the keyword, compared whole with letter case.
inline bool IsWord(std::string_view value, int textId) { return value == Text2(textId); }

}  // namespace editor::smart_m
