#include "editor/core/testing/line_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/record_dialog.h"
#include "platform/columns.h"
#include "ui/script/driver.h"
#include "ui/windows_codes.h"

namespace edtest {

std::vector<RegisteredLine> RegisteredLineDialogs(const editor::EditorFrame& frame) {
  std::vector<RegisteredLine> out;
  for (const editor::RecordEntry& entry : frame.catalogue) {
    const editor::RegisteredRecordDialog* registered = editor::FindRecordDialog(entry.dialogClass);
    if (registered == nullptr) continue;
    std::unique_ptr<editor::RecordDialog> dialog = registered->make();
    if (auto* line = dynamic_cast<editor::LineDialog*>(dialog.get())) out.push_back({&entry, &line->Spec()});
  }
  return out;
}

void CheckLineTables(const editor::EditorFrame& frame, bool catalogueNamesCaption, bool uniqueFocusNames) {
  using editor::kTextColumns;
  std::vector<RegisteredLine> lines = RegisteredLineDialogs(frame);
  EXPECT_FALSE(lines.empty());
  for (const RegisteredLine& c : lines) {
    const editor::LineDialogSpec& spec = *c.spec;
    SCOPED_TRACE(std::string(spec.className));
    EXPECT_EQ(spec.idd, c.entry->idd);
    EXPECT_EQ(spec.className, c.entry->dialogClass);
    if (catalogueNamesCaption) {
      EXPECT_EQ(spec.resourceCaption, c.entry->name);
    }
    std::vector<int> owner(kTextColumns, 0);
    std::set<int> ids;
    std::set<std::string_view> focusNames;
    for (const editor::LineField& field : spec.fields) {
      EXPECT_GE(field.column, 0);
      int reach = std::max(field.width, field.reach);
      EXPECT_LE(field.column + reach, static_cast<int>(kTextColumns)) << field.valueId;
      EXPECT_TRUE(ids.insert(field.valueId).second) << field.valueId;
      if (field.labelId != 0) {
        EXPECT_TRUE(ids.insert(field.labelId).second) << field.labelId;
      }
      if (uniqueFocusNames && !field.focusName.empty()) {
        EXPECT_TRUE(focusNames.insert(field.focusName).second) << field.focusName;
      }
      if (!field.written) continue;
      for (int col = field.column; col < field.column + reach && col < static_cast<int>(kTextColumns); ++col) {
        EXPECT_EQ(owner[static_cast<std::size_t>(col)], 0) << "column " << col << " of " << field.valueId;
        owner[static_cast<std::size_t>(col)] = field.valueId;
      }
    }
    std::vector<ui::ControlTemplate> controls;
    ui::DialogTemplate form = editor::BuildLineTemplate(spec, controls);
    for (const ui::ControlTemplate& a : form.controls) {
      EXPECT_LE(a.x + a.cx, form.cx) << a.id;
      for (const ui::ControlTemplate& b : form.controls) {
        // A hidden variant may stand on the place of a shown control.
        if (&a == &b || a.y != b.y || ((a.style | b.style) & ui::style::kHidden) != 0) continue;
        EXPECT_TRUE(a.x + a.cx <= b.x || b.x + b.cx <= a.x) << a.id << " overlaps " << b.id;
      }
    }
  }
}

namespace {

// Opens the line as the dispatcher does; the line after OK.
std::string OpenAndConfirm(const editor::RecordEntry& entry, const std::string& line, bool valueListFirst) {
  std::unique_ptr<editor::RecordDialog> dialog = editor::FindRecordDialog(entry.dialogClass)->make();
  dialog->m_titleLine = std::string(editor::kTextColumns, ' ');
  dialog->m_dataLine = line;
  ui::script::Driver driver;
  if (valueListFirst) driver.Expect(editor::Frame().dialogs.valueList.idd).Cancel();
  driver.Expect(entry.idd).Ok();
  EXPECT_EQ(dialog->DoModal(), ui::IDOK) << entry.dialogClass;
  EXPECT_TRUE(driver.Finished()) << entry.dialogClass << "\n" << driver.Report();
  return dialog->m_dataLine;
}

}  // namespace

void ExpectRandomLinesRoundTrip(const editor::EditorFrame& frame, unsigned seed,
                                std::initializer_list<std::string_view> openWithValueList) {
  using editor::LineField;
  std::mt19937 random(seed);
  const std::string filler = "ABCXYZ0123456789.-/";
  auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
  std::vector<RegisteredLine> classes = RegisteredLineDialogs(frame);
  ASSERT_FALSE(classes.empty());
  for (const RegisteredLine& c : classes) {
    if (c.spec->normalizesLines) continue;
    for (int round = 0; round < 40; ++round) {
      std::string line(editor::kTextColumns, ' ');
      for (char& ch : line) ch = random() % 3 ? ' ' : pick(filler);
      for (const LineField& field : c.spec->fields) {
        std::string value;
        std::size_t length = random() % (static_cast<std::size_t>(field.width) + 1);
        if (random() % 8 == 0) value = "*";
        else if (!field.choices.empty() && random() % 2) value = std::string(field.choices[random() % field.choices.size()]);
        else
          for (std::size_t i = 0; i < length; ++i) value += pick(filler);
        line.replace(static_cast<std::size_t>(field.column), static_cast<std::size_t>(field.width),
                     std::string(static_cast<std::size_t>(field.width), ' '));
        line.replace(static_cast<std::size_t>(field.column), value.size(), value);
      }
      // The picker's field is the first: a "*" there disables it.
      const LineField& first = c.spec->fields.front();
      bool valueListFirst = std::find(openWithValueList.begin(), openWithValueList.end(), c.entry->dialogClass) !=
                                openWithValueList.end() &&
                            platform::Field(line, static_cast<std::size_t>(first.column),
                                            static_cast<std::size_t>(first.width)) != "*";
      ASSERT_EQ(OpenAndConfirm(*c.entry, line, valueListFirst), line) << c.entry->dialogClass << " round " << round;
    }
  }
}

}  // namespace edtest
