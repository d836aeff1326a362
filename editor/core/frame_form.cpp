#include "editor/core/frame_form.h"

#include "editor/core/editor_state.h"
#include "ui/module.h"

namespace editor {

void FrameForm::Register() {
  const EditorFrame& frame = Frame();
  if (registeredFor_ == &frame) return;
  std::vector<ui::ControlTemplate> controls;
  ui::DialogTemplate form = build_(frame, controls);
  ui::RegisterTemplates(ui::ThisModule(), std::span<const ui::DialogTemplate>(&form, 1));
  registeredFor_ = &frame;
}

}  // namespace editor
