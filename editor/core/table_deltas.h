// A related editor's table is its parent's table plus deltas: rows that
// replace the parent's row of the same key (in its place), rows removed by
// key, and new rows (after the parent's).
#pragma once
#include <algorithm>
#include <span>
#include <type_traits>
#include <vector>

namespace editor {

template <class Row, class KeyOf, class Key = std::invoke_result_t<KeyOf, const Row&>>
std::vector<Row> WithDeltas(std::span<const Row> parent, std::type_identity_t<std::span<const Row>> changed,
                            std::type_identity_t<std::span<const Key>> removed, KeyOf keyOf) {
  auto find = [&keyOf](std::span<const Row> rows, const Key& key) {
    return std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return keyOf(row) == key; });
  };
  std::vector<Row> rows;
  for (const Row& row : parent) {
    if (std::find(removed.begin(), removed.end(), keyOf(row)) != removed.end()) continue;
    auto replacement = find(changed, keyOf(row));
    rows.push_back(replacement != changed.end() ? *replacement : row);
  }
  for (const Row& row : changed)
    if (find(parent, keyOf(row)) == parent.end()) rows.push_back(row);
  return rows;
}

}  // namespace editor
