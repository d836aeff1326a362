#include "editor/core/table_deltas.h"

#include <gtest/gtest.h>

#include <string_view>

namespace editor {
namespace {

struct Row {
  int key;
  std::string_view text;
  bool operator==(const Row&) const = default;
};

TEST(TableDeltas, ReplacesInPlaceRemovesAndAddsAfter) {
  constexpr Row parent[] = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}};
  constexpr Row changed[] = {{9, "new"}, {3, "C"}};
  constexpr int removed[] = {2, 7};
  std::vector<Row> rows = WithDeltas(std::span<const Row>(parent), changed, removed, [](const Row& row) { return row.key; });
  EXPECT_EQ(rows, (std::vector<Row>{{1, "a"}, {3, "C"}, {4, "d"}, {9, "new"}}));
  EXPECT_EQ(WithDeltas(std::span<const Row>(parent), {}, {}, [](const Row& row) { return row.key; }),
            std::vector<Row>(std::begin(parent), std::end(parent)));
}

}  // namespace
}  // namespace editor
