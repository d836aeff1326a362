// The field table of a G-code sequence line, the same columns in the
// conventional and the manual program; each dialog has its own control ids
// and address letters.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "editor/core/line_dialog.h"

namespace editor::mt640pro {

inline constexpr std::string_view kSequenceGCodes[] = {"", "0", "1", "2", "3", "4", "32", "34"};
inline constexpr std::string_view kIncremental[] = {"", "i"};
inline constexpr std::string_view kSpeedKinds[] = {"", "S", "V"};
inline constexpr std::string_view kFeedKinds[] = {"", "U", "M"};

// Control ids: the G code and its label, then per field in column order the
// value id and (0 for none) the label id.
struct SequenceIds {
  int gCode, gLabel;
  int values[16];
  int labels[16];
};

// The letters offered for the three addresses.
struct SequenceAddresses {
  std::span<const std::string_view> first, second, third;
};

constexpr std::array<LineField, 17> SequenceFields(const SequenceIds& ids, const SequenceAddresses& addresses) {
  const int* v = ids.values;
  const int* l = ids.labels;
  auto axis = [](int id, int column, std::string_view focus, std::span<const std::string_view> letters,
                 std::string_view word) {
    return ComboField(id, 0, column, 1, focus, letters).Whole().Box(20).Hint(1489, word);
  };
  auto incremental = [](int id, int column, std::string_view focus) {
    return ComboField(id, 0, column, 1, focus, kIncremental).Whole().Box(20).Hint(1679);
  };
  auto data = [](int id, int label, int column, std::string_view focus, std::string_view word) {
    return EditField(id, label, column, 10, focus).Hint(1490, word);
  };
  return {
      ComboField(ids.gCode, ids.gLabel, 8, 5, "Wert1", kSequenceGCodes).Whole().Box(30).Hint(1491, " "),
      axis(v[0], 18, "Wert2", addresses.first, " 1"),
      incremental(v[1], 19, "Wert3"),
      data(v[2], l[2], 20, "Wert4", " 1"),
      axis(v[3], 30, "Wert5", addresses.second, " 2"),
      incremental(v[4], 31, "Wert6"),
      data(v[5], l[5], 32, "Wert7", " 2"),
      axis(v[6], 42, "Wert8", addresses.third, " 3"),
      incremental(v[7], 43, "Wert9"),
      data(v[8], l[8], 44, "Wert10", " 3"),
      EditField(v[9], l[9], 56, 10, "Wert11"),
      ComboField(v[10], 0, 76, 1, "Wert12", kSpeedKinds).Whole().Box(20).Hint(1681),
      // The speed's label is read ten columns wide, its value nine.
      EditField(v[11], l[11], 77, 9, "Wert13").Label(77, 10).Whole().Hint(1682),
      ComboField(v[12], 0, 86, 1, "Wert14", kFeedKinds).Whole().Box(20).Hint(1683),
      EditField(v[13], l[13], 87, 10, "Wert15").Hint(1525),
      EditField(v[14], l[14], 97, 10, "Wert16").Whole().Hint(1526),
      EditField(v[15], l[15], 107, 10, "Wert17").Whole().Hint(1684),
  };
}

}  // namespace editor::mt640pro
