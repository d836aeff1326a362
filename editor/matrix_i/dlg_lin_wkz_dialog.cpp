// The line tool line dialog's rules (its class: dlg_lin_wkz.h).
#include <algorithm>
#include <iterator>

#include "editor/core/editor_state.h"
#include "editor/matrix_i/dlg_lin_wkz.h"

namespace editor {
namespace {

// The units whose new tools leave the direction of cut to the user.
constexpr std::string_view kCutDirectionUnits[] = {"43Wkz", "44Wkz", "52Wkz", "53Wkz"};

}  // namespace

void DLG_LinWkz::PresetNewTool() {
  // The key is the block's first unit, not necessarily the unit above the line.
  bool ownCut = std::find(std::begin(kCutDirectionUnits), std::end(kCutDirectionUnits), g_unitToolKey) !=
                std::end(kCutDirectionUnits);
  ClearCutData();
  SetAt(35, "?");
  SetAt(47, "?");
  SetAt(59, ownCut ? "" : "*");
  SetAt(83, NewToolPlunge());
  SetAt(95, "*");
}

}  // namespace editor
