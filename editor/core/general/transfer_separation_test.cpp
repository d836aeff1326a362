// Transfer and separation unit dialogs, scripted.
#include "editor/core/general/transfer_separation.h"

#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/general/case_support.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::Written;

class TransferSeparationTest : public edtest::LineCaseTest {};

const std::string kTransferTitle = Cols({{0, "UNo.  EINH"}, {17, "RICHT"}, {27, "MODUS"}, {37, "A"}, {47, "B"},
                                         {57, "C"}, {67, "D"}, {77, "E"}, {87, "F"}, {97, "G"}, {107, "H"}});
// Columns 0 to 5, 9, 13 to 16 and from 117 on belong to no field.
const std::string kTransfer = Cols({{0, "  3"}, {6, "TRS"}, {9, "|"}, {10, "WEL"}, {13, "||||"}, {17, "1"},
                                    {27, "0"}, {37, "1"}, {47, "0"}, {57, "5."}, {67, "6."}, {77, "7."}, {87, "*"},
                                    {97, "*"}, {107, "*"}, {117, "tail"}});
// The type and the fields at 17 to 107, as many as given.
std::string Transfer(std::initializer_list<std::string_view> values, std::string line = kTransfer) {
  std::size_t column = 7;
  for (std::string_view value : values) {
    line = column == 7 ? Written(line, {{10, 3, value}}) : Written(line, {{column, 10, value}});
    column += 10;
  }
  return line;
}

TEST_F(TransferSeparationTest, Transfer) {
  const std::string& t = kTransferTitle;
  const std::string& l = kTransfer;
  const std::string at17is2 = Transfer({"WEL", "2"});
  const LineCase cases[] = {
      {"a WEL line opens with the spindle directions at 17, showing the first that begins with its value", t, l,
       [](auto& d) {
         d.ExpectCaption("TRS Einheit").ExpectFocus(3214).ExpectText(3212, "EINH").ExpectText(3213, "TRS")
             .ExpectText(3214, "WEL").ExpectCount(3226, 2).ExpectRow(3226, 0, "1->2").ExpectText(3226, "1->2")
             .ExpectEnabled(3233, false).Ok();
       },
       l},
      {"a value 2 at 17 shows 2->1", t, at17is2, [](auto& d) { d.ExpectText(3226, "2->1").Ok(); }, at17is2},
      {"WEL refills the box at 17 with the spindles, FTL with the directions; BEW keeps it", t, l,
       [](auto& d) {
         d.Select(3214, "BEW").ExpectRow(3226, 1, "2->1").Select(3214, "WEL").ExpectCount(3226, 2).ExpectRow(3226, 1, "2").ExpectText(3226, "1")
             .Select(3214, "FTL").ExpectRow(3226, 1, "2->1").ExpectText(3226, "1->2").Ok();
       },
       Transfer({"FTL", "1->2", "1", "1", "*", "", "", "", "*", "*", "*"})},
      {"FTL: no choice at 47, nothing from 87 on", t, l,
       [](auto& d) {
         d.SetText(3231, "9").Select(3214, "FTL").ExpectEnabled(3229, false).ExpectText(3229, "")
             .ExpectEnabled(3233, false).ExpectText(3233, "*").ExpectEnabled(3230).ExpectText(3230, "")
             .ExpectText(3231, "").ExpectText(3227, "1").ExpectText(3228, "1").Ok();
       },
       Transfer({"FTL", "1->2", "1", "1", "*", "", "", "", "*", "*", "*"})},
      {"WEL", t, l, [](auto& d) { d.Select(3214, "BEW").Select(3214, "WEL").ExpectEnabled(3228, false).ExpectText(3229, "1").Ok(); },
       Transfer({"WEL", "1", "2", "*", "1", "*", "", "", "*", "*", "*"})},
      {"BEW leaves only the fields at 67 and 77", t, l,
       [](auto& d) {
         d.Select(3214, "BEW").ExpectEnabled(3226, false).ExpectEnabled(3227, false).ExpectEnabled(3230, false)
             .ExpectEnabled(3231).ExpectEnabled(3232).ExpectEnabled(3233, false).SetText(3232, "-1,5").Ok();
       },
       Transfer({"BEW", "*", "*", "*", "*", "*", "", "-1.5", "*", "*", "*"})},
      {"choices 3 and 4 at 27 open the fields from 87 on, others close them", t, l,
       [](auto& d) {
         d.Select(3227, "3").ExpectEnabled(3233).ExpectText(3233, "").Select(3227, "0").ExpectEnabled(3235, false)
             .ExpectText(3235, "*").Select(3227, "4").SetText(3234, "2").Ok();
       },
       Transfer({"WEL", "1", "4", "1", "0", "5.", "6.", "7.", "", "2", ""})},
      {"a pick at 27 gives back the stored values of the fields at 57 to 77", t, l,
       [](auto& d) { d.SetText(3231, "99").Select(3227, "3").ExpectText(3231, "6.").Ok(); },
       Transfer({"WEL", "1", "3", "1", "0", "5.", "6.", "7.", "", "", ""})},
  };
  RunCases("1200", 3017, cases);
}

const std::string kSeparationTitle = Cols({{0, "UNo.  EINH"}, {17, "TYP"}, {27, "KOPF"}, {37, "SPDL"}});
// Columns 0 to 5, 16 and from 47 on belong to no field.
const std::string kSeparation = Cols({{0, "  4"}, {6, "SEP"}, {16, "|"}, {17, "EINZ"}, {27, "2"}, {37, "3"}, {47, "tail"}});

TEST_F(TransferSeparationTest, Separation) {
  const std::string& t = kSeparationTitle;
  const std::string& l = kSeparation;
  const std::string star = Written(l, {{37, 10, "*"}});
  const LineCase cases[] = {
      {"opens on the type box", t, l,
       [](auto& d) {
         d.ExpectCaption("SEP Einheit").ExpectFocus(3217).ExpectText(3215, "EINH").ExpectText(3216, "SEP")
             .ExpectText(3159, "TYP").ExpectText(3220, "2").ExpectText(3161, "SPDL").Ok();
       },
       l},
      {"picks are written", t, l, [](auto& d) { d.Select(3217, "SYNC").Select(3220, "1").Ok(); },
       Written(l, {{17, 10, "SYNC"}, {27, 10, "1"}})},
      {"the value at 37 takes digits only: minus, 1, full stop, 5 give 15", t, l,
       [](auto& d) {
         d.Type(3219, "-1.5").ExpectText(3219, "15").Key(3219, ui::VK_DECIMAL).Key(3219, ui::VK_OEM_COMMA).Ok();
       },
       Written(l, {{37, 10, "15"}})},
      {"a \"*\" value at 37 opens disabled and is written back", t, star,
       [](auto& d) { d.ExpectEnabled(3219, false).Ok(); }, star},
  };
  RunCases("1300", 3018, cases);
}

// Another editor opens the same dialog with its own caption text.
TEST_F(TransferSeparationTest, SeparationTakesTheCallersSpec) {
  LineDialogSpec spec = DLG_13Ein::kSpec;
  spec.captionId = 1571;
  ui::script::Driver driver;
  driver.Expect(3018).ExpectCaption("TRS Einheit").Select(3217, "SYNC").Ok();
  DLG_13Ein dialog(spec);
  dialog.m_titleLine = kSeparationTitle;
  dialog.m_dataLine = kSeparation;
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(dialog.m_dataLine, Written(kSeparation, {{17, 10, "SYNC"}}));
}

}  // namespace
}  // namespace editor
