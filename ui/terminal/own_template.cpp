#include "ui/terminal/own_template.h"

#include "ui/module.h"
#include "ui/terminal/cell_layout.h"

namespace ui::terminal {

void OwnTemplate::Add(int id, ControlKind kind, int col, int row, int width, int height, std::string text,
                      unsigned style) {
  int cy = kind == ControlKind::ComboBox ? 12 + height * kUnitsPerRow : height * kUnitsPerRow;
  controls_.push_back({id, kind, col * kUnitsPerColumn, row * kUnitsPerRow, width * kUnitsPerColumn, cy, nullptr, style});
  texts_.push_back(std::move(text));
}

void OwnTemplate::Register(int cols, int rows) {
  std::vector<ControlTemplate> controls = controls_;
  for (std::size_t i = 0; i < controls.size(); ++i) controls[i].text = texts_[i].c_str();
  DialogTemplate t{idd_, caption_.c_str(), cols * kUnitsPerColumn, rows * kUnitsPerRow, controls};
  RegisterTemplates(ThisModule(), {&t, 1});
}

}  // namespace ui::terminal
