// Test support: the library state that one line dialog leaves for the next,
// cleared so that each run starts as a fresh call.
#pragma once
#include "editor/core/editor_state.h"

namespace edtest {

inline void ClearDialogState() {
  editor::g_focusField.clear();
  editor::g_planeOld.clear();
  editor::g_planeNew.clear();
  editor::g_unitKind.clear();
  editor::g_unitToolKey.clear();
  editor::g_toolList.clear();
  editor::g_materialList.clear();
}

}  // namespace edtest
