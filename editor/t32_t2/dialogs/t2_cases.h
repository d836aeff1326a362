// Test support: scripted cases of the T2 line dialogs, with the T2 frame.
#pragma once
#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/t32_t2/t2_frame.h"

namespace edtest {

class T2LineCaseTest : public LineCaseTest {
 protected:
  T2LineCaseTest() { editor::StartEditorLibrary(editor::T2Frame()); }
};

}  // namespace edtest
