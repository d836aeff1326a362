#include "camlink/milling/milling_texts.h"

#include <array>
#include <vector>

#include "camlink/matrix_i/matrix_i_profile.h"

namespace camlink {
namespace {

// What differs from the Matrix I add-in's texts.
constexpr platform::BuiltinText kTexts[] = {
    {1102, "Indexier ausgeben"},
    {1103, "Horizontal"},
    {1104, "Variaxis"},
    {1110, "Der gew\xE4hlte Baustein ist im falschen Format!"},
    {1135, "Mazatrol Bausteine (*.mba)|*.mba|"},
    {1334, "Erh\xF6hung"},
    {1336, "Tas.Erh"},
    {1337, "Tas.Vert"},
};

template <int kBase>
constexpr std::array<platform::BuiltinText, 5> Words() {
  return {{{kBase + 73, "KURZ"}, {kBase + 74, "PKT"}, {kBase + 83, "LINIE"}, {kBase + 84, "RECHTS"},
           {kBase + 85, "LINKS"}}};
}
constexpr auto kMatrixMWords = Words<15000>();
constexpr auto kMPlusWords = Words<13000>();

}  // namespace

// Built once per word base: the own texts, the words, the Matrix I texts.
std::span<const platform::BuiltinText> MillingTexts(int wordBase) {
  static const auto tables = [] {
    std::span<const platform::BuiltinText> matrix = MatrixIProfile().texts;
    std::array<std::vector<platform::BuiltinText>, 2> both;
    const std::span<const platform::BuiltinText> words[] = {kMatrixMWords, kMPlusWords};
    for (std::size_t i = 0; i < both.size(); ++i) {
      both[i].assign(std::begin(kTexts), std::end(kTexts));
      both[i].insert(both[i].end(), words[i].begin(), words[i].end());
      both[i].insert(both[i].end(), matrix.begin(), matrix.end());
    }
    return both;
  }();
  return tables[wordBase == 13000 ? 1 : 0];
}

std::span<const platform::BuiltinText> MillingParentTexts() { return MatrixIProfile().parentTexts; }

}  // namespace camlink
