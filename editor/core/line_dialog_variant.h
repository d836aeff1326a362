// A related editor's line dialog: the parent editor's class, built with this
// library's field table (and whatever else the class takes), registered under
// the table's class name and IDD. The class must take its spec first.
//
//   constexpr LineDialogSpec k30 = TurningUnitSpec("DLG_30Ein", 3021, ...);
//   LineDialogVariant<DLG_30Ein> registration30(k30);
//   LineDialogVariant<DLG_37Ein, bool> registration37(k37, true);
#pragma once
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

}  // namespace editor
