#include "editor/core/field_deltas.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

constexpr std::string_view kChoices[] = {"0", "1"};
constexpr LineField kParent[] = {
    EditField(10, 1, 6, 10, "Wert1"),
    EditField(11, 2, 16, 10, "Wert2").Whole(),
    ComboField(12, 3, 26, 10, "Wert3", kChoices),
};
constexpr int kTabs[] = {10, 11, 12};
constexpr int kTargets[] = {11, 12};
constexpr Preset<2> kPresets[] = {{"1", {"*", "x"}}, {"", {"", "y"}}};

// Each delta keeps the parent's order and the rows it does not name.
TEST(FieldDeltas, RemoveReplaceAppendAndDropATarget) {
  constexpr auto fields = Without(Replacing(kParent, {EditField(11, 2, 16, 10, "Wert2")}), {12});
  static_assert(fields.size() == 2);
  EXPECT_EQ(fields[0].valueId, 10);
  EXPECT_EQ(fields[1].valueId, 11);
  EXPECT_EQ(fields[1].keyClass, KeyClass::Decimal);

  constexpr auto tabs = Appending(Without(kTabs, {10}), {10});
  EXPECT_EQ(tabs, (std::array{11, 12, 10}));

  constexpr auto presets = WithoutTarget(kPresets, kTargets, 11);
  EXPECT_EQ(presets[0].entry, "1");
  EXPECT_EQ(presets[0].values, (std::array<std::string_view, 1>{"x"}));
  EXPECT_EQ(presets[1].values, (std::array<std::string_view, 1>{"y"}));
}

}  // namespace
}  // namespace editor
