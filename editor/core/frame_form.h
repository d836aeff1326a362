// The forms of the frame's own dialogs are built from the editor's resources
// (EditorFrame::dialogs). Each dialog registers its form with this library
// when it is first made under a frame, so that one program may run several
// editors' frames one after the other (as the tests do).
#pragma once
#include <vector>

#include "editor/core/editor_frame.h"
#include "ui/dialog_template.h"

namespace editor {

class FrameForm {
 public:
  // Fills the controls and gives the form that points to them.
  using Build = ui::DialogTemplate (*)(const EditorFrame& frame, std::vector<ui::ControlTemplate>& controls);
  explicit constexpr FrameForm(Build build) : build_(build) {}
  // Registers the form of the current frame, unless it already is.
  void Register();

 private:
  Build build_;
  const EditorFrame* registeredFor_ = nullptr;
};

constexpr ui::ControlTemplate PlacedControl(int id, ui::ControlKind kind, const Place& at, const char* text = "",
                                            unsigned style = 0) {
  return {id, kind, at.x, at.y, at.cx, at.cy, text, style};
}

}  // namespace editor
