// Test support for the milling unit dialogs: their field tables by record
// code, a title row, and tables of scripted runs over several classes.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "editor/core/block_text.h"
#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "editor/core/matrix_i_frame.h"

namespace edtest {

inline constexpr std::string_view kMillingCodes[] = {"4000", "4100", "4200", "4300", "4400", "5000", "5100", "5200",
                                                     "5300", "6000", "6100", "6200", "6300", "6400", "6500", "6600"};

inline int IddOf(std::string_view code) {
  const editor::RecordEntry* entry = editor::MatrixIFrame().Record(editor::RecordKey(code));
  return entry != nullptr ? entry->idd : 0;
}

// The field table of the class registered for the code, or null.
inline const editor::LineDialogSpec* SpecOf(std::string_view code) {
  const editor::RecordEntry* entry = editor::MatrixIFrame().Record(editor::RecordKey(code));
  const editor::RegisteredRecordDialog* registered = entry ? editor::FindRecordDialog(entry->dialogClass) : nullptr;
  if (registered == nullptr) return nullptr;
  std::unique_ptr<editor::RecordDialog> dialog = registered->make();
  auto* line = dynamic_cast<editor::LineDialog*>(dialog.get());
  return line != nullptr ? &line->Spec() : nullptr;
}

// The value control of the field at the column; 0 when there is none.
inline int IdAt(std::string_view code, int column) {
  if (const editor::LineDialogSpec* spec = SpecOf(code))
    for (const editor::LineField& field : spec->fields)
      if (field.column == column) return field.valueId;
  ADD_FAILURE() << code << " has no field at " << column;
  return 0;
}

// The heading row of a milling unit section as the block templates write it.
inline const std::string kMillingTitle = Cols({{0, "ENr."}, {8, "EINH"}, {17, "MODE"}, {24, "POS-B"}, {34, "POS-C"},
                                               {44, "AUF-A"}, {54, "AUF-R"}, {64, "RT"}, {74, "FIN-A"}, {84, "FIN-R"}});

struct MillingCase {
  const char* name;
  std::string_view code;
  std::string data;
  std::function<void(ui::script::Driver&)> steps;  // they end the dialog
  std::string expect;
  std::string planeOld;  // the plane words after the run
  std::string planeNew;
};

// Runs each case in the dialog of its code, as the dispatcher opens it.
class MillingUnitTest : public LineCaseTest {
 protected:
  void RunMillingCases(std::span<const MillingCase> cases) {
    for (const MillingCase& c : cases) {
      editor::g_planeOld = editor::g_planeNew = "unset";
      ui::script::Driver driver;
      driver.Expect(IddOf(c.code));
      c.steps(driver);
      LineRun run = RunLine(c.code, kMillingTitle, c.data, driver);
      EXPECT_TRUE(driver.Finished()) << c.name << "\n" << driver.Report();
      EXPECT_EQ(run.line, c.expect) << c.name;
      EXPECT_EQ(editor::g_planeOld, c.planeOld) << c.name;
      EXPECT_EQ(editor::g_planeNew, c.planeNew) << c.name;
    }
  }
};

}  // namespace edtest
