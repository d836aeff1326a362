// Test support for the tables of scripted line-dialog cases (line_cases.h).
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "editor/core/editor_state.h"
#include "platform/columns.h"
#include "ui/script/driver.h"

namespace edtest {

struct FieldText {
  std::size_t column;
  std::size_t width;
  std::string_view text;
};

// The expected line: each field blanked and its text written from its first
// column, as OK writes it.
inline std::string Written(std::string line, std::initializer_list<FieldText> fields) {
  for (const FieldText& field : fields) platform::WriteField(line, field.column, field.width, field.text);
  return line;
}

// Steps: the field gets the focus, which names it and shows its hint; OK.
inline std::function<void(ui::script::Driver&)> FocusHint(int id, int hintBox, std::string focusName, std::string hint) {
  return [=](ui::script::Driver& d) {
    d.Focus(id).ExpectText(hintBox, hint).Do([focusName](auto&) { EXPECT_EQ(editor::g_focusField, focusName); }).Ok();
  };
}

}  // namespace edtest
