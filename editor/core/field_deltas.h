// A related editor's line dialog is its parent's tables plus deltas: fields
// removed or replaced (by value control), tab stops removed or added, the
// targets of a preset rule removed. Constexpr, so that the related dialog's
// tables stay constant as its registration needs them. A key that the parent
// does not have stops the build.
#pragma once
#include <array>
#include <cstddef>

#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"

namespace editor {
namespace field_deltas {

constexpr int KeyOf(const LineField& field) { return field.valueId; }
constexpr int KeyOf(int id) { return id; }
// Not constexpr: reaching it in a constant evaluation is the build error.
inline void KeyNotInParent() {}

}  // namespace field_deltas

namespace field_deltas {
// The table without the rows whose key is listed.
template <std::size_t M, class T, std::size_t N, std::size_t R, class Key>
constexpr std::array<T, M> Dropping(const std::array<T, N>& table, const int (&keys)[R], Key key) {
  std::array<T, M> rows{};
  std::size_t n = 0;
  for (const T& row : table) {
    bool listed = false;
    for (int k : keys) listed = listed || key(row) == k;
    if (listed) continue;
    if (n == M) KeyNotInParent();
    rows[n++] = row;
  }
  if (n != M) KeyNotInParent();  // a key named more than one row
  return rows;
}
}  // namespace field_deltas

// The table without the rows of these keys (fields by value control).
template <class T, std::size_t N, std::size_t R>
constexpr std::array<T, N - R> Without(const std::array<T, N>& table, const int (&keys)[R]) {
  return field_deltas::Dropping<N - R>(table, keys, [](const T& row) { return field_deltas::KeyOf(row); });
}
template <class T, std::size_t N, std::size_t R>
constexpr std::array<T, N - R> Without(const T (&table)[N], const int (&keys)[R]) {
  return Without(std::to_array(table), keys);
}

// The field table without the fields at the given columns; each column must
// name one field.
//   constexpr auto kFields = WithoutColumns<14>(turning_tool::kFields, {30, 127});
template <std::size_t M, std::size_t N>
constexpr std::array<LineField, M> WithoutColumns(const LineField (&fields)[N], const int (&columns)[N - M]) {
  return field_deltas::Dropping<M>(std::to_array(fields), columns, [](const LineField& field) { return field.column; });
}

// The table with rows replaced, each in its place, by the row of its key.
template <class T, std::size_t N, std::size_t C>
constexpr std::array<T, N> Replacing(const std::array<T, N>& table, const T (&changed)[C]) {
  std::array<T, N> rows = table;
  for (const T& change : changed) {
    bool found = false;
    for (T& row : rows)
      if (field_deltas::KeyOf(row) == field_deltas::KeyOf(change)) {
        row = change;
        found = true;
      }
    if (!found) field_deltas::KeyNotInParent();
  }
  return rows;
}
template <class T, std::size_t N, std::size_t C>
constexpr std::array<T, N> Replacing(const T (&table)[N], const T (&changed)[C]) {
  return Replacing(std::to_array(table), changed);
}

// The table with rows added after its own.
template <class T, std::size_t N, std::size_t A>
constexpr std::array<T, N + A> Appending(const std::array<T, N>& table, const T (&added)[A]) {
  std::array<T, N + A> rows{};
  for (std::size_t i = 0; i < N; ++i) rows[i] = table[i];
  for (std::size_t i = 0; i < A; ++i) rows[N + i] = added[i];
  return rows;
}

// A preset rule's table without the values of one of its targets.
template <std::size_t N, std::size_t M>
constexpr std::array<Preset<N - 1>, M> WithoutTarget(const Preset<N> (&presets)[M], const int (&targets)[N],
                                                     int target) {
  std::size_t index = N;
  for (std::size_t i = 0; i < N; ++i)
    if (targets[i] == target) index = i;
  if (index == N) field_deltas::KeyNotInParent();
  std::array<Preset<N - 1>, M> rows{};
  for (std::size_t m = 0; m < M; ++m) {
    rows[m].entry = presets[m].entry;
    for (std::size_t i = 0, n = 0; i < N; ++i)
      if (i != index) rows[m].values[n++] = presets[m].values[i];
  }
  return rows;
}

// The same fields with other control ids: a value and a label id per field,
// in table order (a label id of 0: no label box).
struct FieldIds {
  int value;
  int label;
};
template <std::size_t N>
constexpr std::array<LineField, N> WithIds(std::array<LineField, N> fields, const FieldIds (&ids)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    fields[i].valueId = ids[i].value;
    fields[i].labelId = ids[i].label;
  }
  return fields;
}

}  // namespace editor
