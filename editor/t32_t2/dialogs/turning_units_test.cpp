// The T2 turning unit dialogs.
#include <gtest/gtest.h>

#include "editor/t32_t2/dialogs/t2_cases.h"
#include "platform/columns.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class T2TurningUnitsTest : public edtest::T2LineCaseTest {};

const std::string kTitle = Cols({{0, "ENr."}, {6, "EINH"}, {19, "SPANN"}, {29, "ZUST"}, {49, "ZA"}, {59, "KOR"},
                                 {109, "SCHL"}, {119, "WKZ"}});
// Columns 13 to 15 and from 125 on belong to no cell.
const std::string kBar = Cols({{0, "1"}, {6, "WEL"}, {10, "AUS"}, {13, "x"}, {19, "1.5"}, {29, "2."}, {39, "K39"},
                               {59, "1"}, {69, "2"}, {79, "200."}, {89, "0.3"}, {99, "150"}, {109, "0.2"}, {112, "1"},
                               {119, "3"}, {122, "0"}, {125, "FREE"}});

TEST_F(T2TurningUnitsTest, BarUnit) {
  const LineCase cases[] = {
      {"opens with its headings; Escape does nothing", kTitle, kBar,
       [](Driver& d) {
         d.ExpectCaption("Welle Einheit").ExpectText(6086, "EINH").ExpectText(6087, "WEL").ExpectEnabled(6087, false)
             .ExpectText(6103, "SCHL").ExpectSelection(6088, 0).ExpectSelection(6089, 1).Key(0, ui::VK_ESCAPE)
             .Expect(11010).Ok();
       },
       kBar},
      {"\".\" and \"-\" are taken at 109, dropped at 119", kTitle, kBar,
       [](Driver& d) { d.SetText(6105, "-.5").SetText(6106, "-.5").SetText(6097, "2.5").Ok(); },
       With(kBar, {{109, "-.5"}, {119, "5  "}, {59, "25"}})},
      {"a picked \"i\" word runs into column 13", kTitle, kBar,
       [](Driver& d) { d.Select(6088, "HNTi").Select(6090, "2").Ok(); }, With(kBar, {{10, "HNTi"}, {122, "2"}})},
      {"an \"i\" word is read whole; a shorter pick over it leaves no \"i\"", kTitle, With(kBar, {{10, "AUSi"}}),
       [](Driver& d) { d.ExpectSelection(6088, 1).ExpectText(6088, "AUSi").Select(6088, "IN").Ok(); },
       With(kBar, {{10, "IN  "}})},
      {"a word no entry equals selects the first that begins with it and stays", kTitle, With(kBar, {{10, "au "}}),
       [](Driver& d) { d.ExpectSelection(6088, 0).ExpectText(6088, "AUS").Ok(); }, With(kBar, {{10, "au "}})},
      {"Cancel keeps the line", kTitle, kBar, [](Driver& d) { d.SetText(6093, "9.").Cancel(); }, kBar},
  };
  RunCases("8400", 11010, cases);
}

const std::string kGroove = Cols({{0, "6"}, {6, "EST"}, {10, "INi"}, {16, "1"}, {19, "1"}, {29, "2."}, {39, "3."},
                                  {49, "4."}, {59, "5"}, {69, "6"}, {109, "1."}, {112, "2"}, {119, "3"}, {122, "0"}});

TEST_F(T2TurningUnitsTest, GrooveSwitch) {
  const std::string unused = With(kGroove, {{16, "0"}, {49, "*  "}, {59, "* "}, {109, "*  "}, {112, "*"}});
  const LineCase cases[] = {
      {"switch 0 marks four fields unused; a value typed before gives way", kTitle, kGroove,
       [](Driver& d) {
         d.ExpectText(16135, "").SetText(16111, "77").Select(16134, "0").ExpectText(16111, "1")
             .ExpectText(16117, "*").ExpectEnabled(16117, false).ExpectEnabled(16119, false)
             .ExpectEnabled(16129, false).ExpectEnabled(16130, false).ExpectSelection(16130, -1).Ok();
       },
       unused},
      {"switch 1 empties and enables them", kTitle, unused,
       [](Driver& d) {
         d.ExpectEnabled(16117, false).Select(16134, "1").ExpectEnabled(16117).ExpectText(16117, "")
             .ExpectEnabled(16130).SetText(16119, "9").Ok();
       },
       With(unused, {{16, "1"}, {49, " "}, {59, "9"}, {109, " "}, {112, " "}})},
      {"whole numbers at 19, decimals at 29", kTitle, kGroove,
       [](Driver& d) { d.SetText(16111, "-1.5").SetText(16113, "-1,5").Ok(); },
       With(kGroove, {{19, "15"}, {29, "-1.5"}})},
  };
  RunCases("8900", 11014, cases);
}

const std::string kTapping = Cols({{0, "8"}, {6, "T.G"}, {10, "AUS"}, {19, "M10"}, {29, "1.5"}, {79, "5"},
                                   {99, "7."}, {109, "8."}, {112, "*"}});

TEST_F(T2TurningUnitsTest, TappingDigitStaysEnabled) {
  const LineCase cases[] = {
      {"a \"*\" digit stays enabled without a selection and is written back", kTitle, kTapping,
       [](Driver& d) {
         d.ExpectCaption("T.Gewindebohren Einheit").ExpectEnabled(16193).ExpectSelection(16193, -1)
             .SetText(16188, "5.5").Ok();
       },
       With(kTapping, {{79, "55"}})},
      {"a picked digit is taken", kTitle, kTapping, [](Driver& d) { d.Select(16193, "2").Ok(); },
       With(kTapping, {{112, "2"}})},
  };
  RunCases("8B00", 11017, cases);
}

// The classes of the other units by one cell each: caption, a whole-number
// cell and a decimal one.
TEST_F(T2TurningUnitsTest, OtherUnits) {
  struct Case {
    const char* code;
    int idd;
    const char* caption;
    int whole;
    std::size_t wholeColumn;
    int decimal;
    std::size_t decimalColumn;
  } cases[] = {
      {"8500", 11011, "Kopie Einheit", 16056, 69, 16049, 39},
      {"8600", 11012, "Fase Einheit", 16073, 59, 16084, 109},
      {"8700", 11013, "Schnitt Einheit", 16105, 119, 16098, 89},
      {"8800", 11015, "Gewinde Einheit", 16150, 79, 16146, 59},
      {"8A00", 11016, "T.Bohren Einheit", 16172, 79, 16170, 49},
  };
  for (const Case& c : cases) {
    const std::string line = With(kBar, {{6, "XYZ"}});
    std::size_t wholeWidth = c.wholeColumn >= 109 ? 3 : 10;
    std::size_t decimalWidth = c.decimalColumn >= 109 ? 3 : 10;
    std::string expect = line;
    platform::WriteField(expect, c.wholeColumn, wholeWidth, "12");
    platform::WriteField(expect, c.decimalColumn, decimalWidth, "-.5");
    const LineCase run[] = {{c.caption, kTitle, line,
                             [&c](Driver& d) {
                               d.ExpectCaption(c.caption).SetText(c.whole, "-1.2").SetText(c.decimal, "-,5").Ok();
                             },
                             expect}};
    RunCases(c.code, c.idd, run);
  }
}

}  // namespace
}  // namespace editor
