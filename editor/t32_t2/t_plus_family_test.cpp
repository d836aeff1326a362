// The line dialog rules that the T Plus and T32 editors share, through each
// editor's export: the thread picker's OK shows the stored values again over
// what was typed, and a choice list filled for an empty value shows its first
// entry while the value stays empty.
#include <gtest/gtest.h>

#include <functional>
#include <string>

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

}  // namespace
}  // namespace editor
