// What both block libraries' dialogs share: the row titles, the template
// buttons of rows 2 to 5 and their German defaults.
#pragma once
#include <span>

#include "blocks/block_library.h"

namespace blocks {

inline constexpr int kDialogId = 30000;
inline constexpr int kCaptionTextId = 1339;

struct RowTitle {
  int id;
  int textId;
  int y;  // the title's; the row's buttons stand 15 below
};

std::span<const RowTitle> RowTitles();
std::span<const ButtonSpec> SharedButtons();
std::span<const platform::BuiltinText> SharedTexts();

}  // namespace blocks
