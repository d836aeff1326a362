// The unit dialogs with a tool list below their cells (the conventional and
// the measurement unit): the list offers g_toolList, and a pick puts the
// entry's name, nominal size and suffix into the tool cells and empties the
// cells that belong to the tool before.
#pragma once
#include <span>

#include "editor/core/line_dialog.h"

namespace editor::smart_m {

inline constexpr int kToolListId = 22232;

struct ToolCells {
  int tool;  // read-only: set from the list only; its focus sets no name
  int nominal;
  int suffix;
  std::span<const int> emptied;
};

class ToolListUnit : public LineDialog {
 protected:
  ToolListUnit(const LineDialogSpec& spec, const ToolCells& cells);
  void FillCombos() override;

 private:
  void OnSelchangeToolList();

  const ToolCells& cells_;
};

}  // namespace editor::smart_m
