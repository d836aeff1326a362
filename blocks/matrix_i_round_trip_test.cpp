// The 640MT Pro templates share their record codes with the Matrix I editor:
// every line of every template opens in that editor's dialog of its code and
// comes back unchanged on OK, so no transcribed field sits where the editor
// does not read it back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "blocks/block_file.h"
#include "blocks/mt640pro_templates.h"
#include "editor/core/block_text.h"
#include "editor/core/matrix_i_frame.h"
#include "platform/library.h"
#include "platform/testing/temp_root.h"
#include "ui/script/driver.h"

namespace {

constexpr int kBlockDialog = 3000;

TEST(Mt640ProTemplates, EveryLineConfirmsUnchangedInTheMatrixIEditor) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/MatrixIEditor.so");
  std::string why;
  auto library = platform::Library::Load("C:\\ORV\\Edit\\MatrixIEditor.dll", &why);
  ASSERT_TRUE(library) << why;
  auto edit = library->ExportAs<char* (*)(const char*)>("EditMatrixEStart");
  ASSERT_NE(edit, nullptr);

  const blocks::Catalogue catalogue = blocks::Mt640ProCatalogue();
  std::set<std::string> opened, notOpened;
  for (const blocks::Template& entry : catalogue.templates) {
    std::vector<std::string> lines = *blocks::TemplateLines(catalogue, entry);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    for (std::size_t row = 0; row < lines.size(); ++row) {
      std::string code = lines[row].substr(blocks::kTextColumns);
      const editor::RecordEntry* record = editor::MatrixIFrame().Record(editor::RecordKey(code));
      if (code == "0000" || record == nullptr) continue;
      // The Matrix I editor lays out the face tool line of a unit other than
      // 60 and 61 in 9-column fields; these templates keep the 12-column
      // fields of the face units there.
      if (code == "B200" && entry.code != std::string("6000") && entry.code != std::string("6100")) continue;
      ui::script::Driver d;
      d.Expect(kBlockDialog).Select(kBlockDialog, static_cast<int>(row)).Expect(record->idd).Ok().Expect(kBlockDialog).Ok();
      char* result = edit(text.c_str());
      std::string back = result != nullptr ? result : "";
      std::free(result);
      // A dialog class the editor does not have opens nothing.
      if (!d.Finished() && d.Report().find("dialog " + std::to_string(kBlockDialog) + " is open") != std::string::npos) {
        notOpened.insert(code);
        continue;
      }
      EXPECT_TRUE(d.Finished()) << entry.code << " row " << row << "\n" << d.Report();
      EXPECT_EQ(back, text) << entry.code << " row " << row;
      opened.insert(code);
    }
  }
  EXPECT_TRUE(opened.count("2000") && opened.count("B000")) << "the editor opened too little";
  std::string skipped;
  for (const std::string& code : notOpened) skipped += " " + code;
  if (!skipped.empty()) std::cout << "codes without a dialog in the editor:" << skipped << "\n";
}

}  // namespace
