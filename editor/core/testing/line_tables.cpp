#include "editor/core/testing/line_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "editor/core/block_text.h"
#include "editor/core/record_dialog.h"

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

void CheckLineTables(const editor::EditorFrame& frame, bool catalogueNamesCaption) {
  using editor::kTextColumns;
  std::vector<RegisteredLine> lines = RegisteredLineDialogs(frame);
  EXPECT_FALSE(lines.empty());
  for (const RegisteredLine& c : lines) {
    const editor::LineDialogSpec& spec = *c.spec;
    SCOPED_TRACE(std::string(spec.className));
    EXPECT_EQ(spec.idd, c.entry->idd);
    EXPECT_EQ(spec.className, c.entry->dialogClass);
    if (catalogueNamesCaption) EXPECT_EQ(spec.resourceCaption, c.entry->name);
    std::vector<int> owner(kTextColumns, 0);
    std::set<int> ids;
    std::set<std::string_view> focusNames;
    for (const editor::LineField& field : spec.fields) {
      EXPECT_GE(field.column, 0);
      EXPECT_LE(field.column + field.width, static_cast<int>(kTextColumns)) << field.valueId;
      EXPECT_TRUE(ids.insert(field.valueId).second) << field.valueId;
      if (field.labelId != 0) {
        EXPECT_TRUE(ids.insert(field.labelId).second) << field.labelId;
      }
      if (!field.focusName.empty()) {
        EXPECT_TRUE(focusNames.insert(field.focusName).second) << field.focusName;
      }
      if (!field.written) continue;
      for (int col = field.column; col < field.column + field.width && col < static_cast<int>(kTextColumns); ++col) {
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

}  // namespace edtest
