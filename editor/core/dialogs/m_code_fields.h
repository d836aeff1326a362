// The M-code unit of twelve codes, as the 640MT Pro, T Plus and T2 editors
// have it (each under its own class name and dialog id): the Matrix I unit
// without its code at 16, so the unit's name at 6 (10), then twelve
// whole-number M codes of width 8 in three groups of four.
#pragma once
#include "editor/core/dialogs/dlg_07_ein.h"
#include "editor/core/field_deltas.h"

namespace editor {

inline constexpr auto kMCodeFields = Without(DLG_07Ein::kFields, {3059});

constexpr LineDialogSpec MCodeUnitSpec(std::string_view className, int idd) {
  LineDialogSpec spec = DLG_07Ein::kSpec;
  spec.className = className;
  spec.idd = idd;
  spec.cx = 400;
  spec.fields = kMCodeFields;
  return spec;
}

}  // namespace editor
