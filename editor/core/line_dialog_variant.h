// A related editor's line dialog: the parent editor's class, built with this
// library's field table (and whatever else the class takes), registered under
// the table's class name and IDD. The class must take its spec first.
//
//   constexpr LineDialogSpec k30 = TurningUnitSpec("DLG_30Ein", 3021, ...);
//   LineDialogVariant<DLG_30Ein> registration30(k30);
//   LineDialogVariant<DLG_37Ein, bool> registration37(k37, true);
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

#include "editor/core/line_dialog.h"

namespace editor {

template <class D, class... Args>
struct LineDialogVariant {
  explicit LineDialogVariant(const LineDialogSpec& spec, Args... args) {
    RegisterLineDialog(spec, [&spec, args...] { return std::unique_ptr<RecordDialog>(std::make_unique<D>(spec, args...)); });
  }
};

// The parent's spec under this library's class name.
constexpr LineDialogSpec Renamed(LineDialogSpec spec, std::string_view className) {
  spec.className = className;
  return spec;
}

// The parent's field table without the fields at the given columns; each
// column must name one field.
//   constexpr auto kFields = WithoutColumns<14>(turning_tool::kFields, {30, 127});
template <std::size_t M, std::size_t N>
constexpr std::array<LineField, M> WithoutColumns(const LineField (&fields)[N], const int (&columns)[N - M]) {
  std::array<LineField, M> kept{};
  std::size_t n = 0;
  for (const LineField& field : fields) {
    if (std::find(std::begin(columns), std::end(columns), field.column) != std::end(columns)) continue;
    if (n == M) throw "a column names no field";  // a compile-time error in a constant expression
    kept[n++] = field;
  }
  if (n != M) throw "a column names more than one field";
  return kept;
}

}  // namespace editor
