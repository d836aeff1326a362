// Templates of the terminal's own dialogs (message boxes, file dialogs),
// laid out in cells and registered at run time, since their size follows the
// text and the screen.
#pragma once
#include <string>
#include <vector>

#include "ui/dialog_template.h"

namespace ui::terminal {

// IDDs no resource uses.
inline constexpr int kMessageBoxIdd = -1001;
inline constexpr int kFileDialogIdd = -1002;

class OwnTemplate {
 public:
  OwnTemplate(int idd, std::string caption) : idd_(idd), caption_(std::move(caption)) {}
  // A control at a cell, `width` cells wide and `height` rows high (a combo
  // box: `height` rows of dropped list below its line).
  void Add(int id, ControlKind kind, int col, int row, int width, int height, std::string text, unsigned style = 0);
  // Registers the template, `cols` by `rows` cells, into this library's
  // module, replacing the last one of its IDD.
  void Register(int cols, int rows);

 private:
  int idd_;
  std::string caption_;
  std::vector<ControlTemplate> controls_;
  std::vector<std::string> texts_;
};

}  // namespace ui::terminal
