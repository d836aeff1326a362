// The line dialog rules that the T Plus and T32 editors share, through each
// editor's export: the thread picker's OK shows the stored values again over
// what was typed, and a choice list filled for an empty value shows its first
// entry while the value stays empty, except in the dialogs that are another
// editor's.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "ui/script/driver.h"

namespace editor {
namespace {

using edtest::BlockOf;
using edtest::Cols;
using edtest::With;
using ui::script::Driver;

constexpr edtest::EditorModule kModules[] = {
    {"Edit/TPlusEditor.so", "C:\\ORV\\Edit\\TPlusEditor.dll", "EditTplusStart", "EditTplusZava"},
    {"Edit/T32Editor.so", "C:\\ORV\\Edit\\T32Editor.dll", "EditT32Start", "EditT32Zava"},
};

const std::string kSep = edtest::Separator();
const std::string kTitle = Cols({{0, "ENr."}, {6, "EINH"}, {16, "T"}, {19, "GEWINDE"}, {29, "STEIG."}});

const std::string kTurnTap = Cols({{0, "1"}, {6, "GBO"}, {10, "PLA"}, {19, "M 10"}, {29, "20."}, {79, "200"},
                                   {99, "14"}, {103, "M"}});
const std::string kMillTap = Cols({{0, "1"}, {6, "FGH"}, {10, "PLA"}, {16, "1"}, {19, "M 8"}, {29, "1.25"},
                                   {79, "300"}, {89, "0.2"}, {99, "5"}, {103, "C"}});
const std::string kBar = Cols({{0, "1"}, {6, "WEL"}, {10, "AUS"}, {16, "1"}, {19, "100."}, {29, "-5."}, {59, "800"},
                               {99, "1"}, {103, "A"}});
const std::string kTransfer = Cols({{0, "3"}, {6, "TRS"}, {10, "FTL"}, {17, "2"}, {37, "100"}, {67, "REST"}});

struct Case {
  const char* name;
  const char* code;
  int idd;
  std::string line;
  std::function<void(Driver&)> steps;  // in the line dialog, ending it
  std::string expect;
};

// Each case in each editor: a block of the line under a title row, the line
// opened from the block dialog.
void RunInEachEditor(std::span<const Case> cases) {
  for (const edtest::EditorModule& module : kModules) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(module.startEntry) + ": " + c.name);
      auto block = [&c](const std::string& line) {
        return BlockOf({{kSep, "0000"}, {kTitle, "0000"}, {line, c.code}, {kSep, "0000"}});
      };
      orvtest::TempRoot root;
      edtest::EditorLibrary library(root, module);
      Driver driver;
      driver.Expect(3000).Select(3000, 2).Expect(c.idd);
      c.steps(driver);
      driver.Expect(3000).Ok();
      EXPECT_EQ(library.Edit(block(c.line)), block(c.expect));
      EXPECT_TRUE(driver.Finished()) << driver.Report();
    }
  }
}

TEST(TPlusFamilyLineDialogs, PickerOverTypedTextAndEmptyChoices) {
  const Case cases[] = {
      {"turning tapping: the picker's OK shows the stored value over the typed \"25\"", "1700", 11022, kTurnTap,
       [](Driver& d) {
         d.SetText(6307, "25").Focus(6305).Expect(3008).Type(3095, "12").Click(3102).Ok().ExpectFocus(6307)
             .ExpectText(6307, "20.").ExpectText(6305, "M 12").Ok();
       },
       With(kTurnTap, {{19, "M 12"}})},
      {"turning tapping: after the picker's Cancel the typed text stays", "1700", 11022, kTurnTap,
       [](Driver& d) {
         d.SetText(6307, "25").Focus(6305).Expect(3008).Cancel().ExpectFocus(6307).ExpectText(6307, "25").Ok();
       },
       With(kTurnTap, {{29, "25 "}})},
      {"milling tapping: the picker opens on the stored value; its OK shows the stored values", "2100", 11027,
       kMillTap,
       [](Driver& d) {
         d.SetText(6386, "1.5").Focus(6384).Expect(3008).ExpectText(3103, "M 8")
             .Type(3095, "6").Click(3102).Ok().ExpectText(6386, "1.25").ExpectText(6384, "M 6").Ok();
       },
       With(kMillTap, {{19, "M 6"}})},
      {"an empty value shows the first entry as the dialog opens; OK writes blanks", "1000", 11010,
       With(kBar, {{16, " "}}),
       [](Driver& d) { d.ExpectCount(6090, 2).ExpectSelection(6090, 0).Ok(); }, With(kBar, {{16, " "}})},
      {"a refill for the emptied value shows the first entry; OK writes blanks", "1000", 11010, kBar,
       [](Driver& d) { d.Select(6088, "IN").ExpectCount(6090, 3).ExpectSelection(6090, 0).Ok(); },
       With(kBar, {{10, "IN "}, {16, " "}})},
      {"a list filled by the dialog's own rule shows its first entry for an empty value", "0800", 11009, kTransfer,
       [](Driver& d) { d.ExpectCount(6082, 2).ExpectSelection(6082, 0).Ok(); }, kTransfer},
      {"\"*\" selects nothing and stays", "1000", 11010, With(kBar, {{16, "*"}}),
       [](Driver& d) { d.ExpectEnabled(6090, false).ExpectSelection(6090, -1).Ok(); }, With(kBar, {{16, "*"}})},
      {"a value that no entry begins with selects nothing and stays", "1000", 11010, With(kBar, {{16, "7"}}),
       [](Driver& d) { d.ExpectSelection(6090, -1).Ok(); }, With(kBar, {{16, "7"}})},
  };
  RunInEachEditor(cases);
}

// The dialogs whose choice filling is that of another editor's dialog (the
// 640MT Pro end unit and manual program sequence, the Matrix I shape and
// sub-program sequences) keep that editor's rule: an empty value selects
// nothing. The groove shape dialog is this editor's own and shows its first
// entry, as do its dialogs on classes it shares with the other editors.
TEST(TPlusFamilyLineDialogs, BorrowedChoiceFillingSelectsNothingForAnEmptyValue) {
  const std::string endUnit = Cols({{0, "1"}, {8, "ENDE"}, {17, "0"}});
  const std::string blankShape = Cols({{1, "1"}});
  const std::string chamfer = Cols({{1, "1"}, {27, "10."}, {37, "0."}});
  auto expect = [](std::initializer_list<std::pair<int, int>> selections) {
    std::vector<std::pair<int, int>> list(selections);
    return [list](Driver& d) {
      for (auto [id, selection] : list) d.ExpectSelection(id, selection);
      d.Ok();
    };
  };
  const Case cases[] = {
      {"end unit", "0500", 3003, endUnit, expect({{3023, 0}, {3026, -1}, {3027, -1}}), endUnit},
      {"bar shape", "5000", 3030, blankShape, expect({{3356, -1}, {3357, -1}, {3368, -1}}), blankShape},
      {"chamfer shape", "5100", 11013, chamfer, expect({{6163, -1}, {6166, -1}}), chamfer},
      {"cut shape", "5200", 11015, chamfer, expect({{6196, -1}}), chamfer},
      {"manual program sequence", "5600", 3007, blankShape, expect({{3071, -1}, {3073, -1}}), blankShape},
      {"FNL sequence", "6300", 11025, blankShape, expect({{6332, -1}, {6334, -1}}), blankShape},
      {"sub-program sequence", "4900", 3010, blankShape, expect({{3111, -1}, {3113, -1}}), blankShape},
      {"groove shape, this editor's own: the first entry", "5400", 11019, blankShape,
       expect({{6256, 0}, {6268, 0}}), blankShape},
      // This editor's own, on the general dialogs' classes and tables.
      {"blank contour unit, this editor's own", "0200", 3013, blankShape, expect({{3160, 0}}), blankShape},
      {"separation unit, this editor's own", "0900", 3018, blankShape, expect({{3217, 0}}), blankShape},
  };
  RunInEachEditor(cases);
}

}  // namespace
}  // namespace editor
