// The T2 general unit dialogs: common unit with its value list, blank
// contours, M code and end unit.
#include <gtest/gtest.h>

#include "editor/t32_t2/dialogs/t2_cases.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class T2GeneralUnitsTest : public edtest::T2LineCaseTest {};

const std::string kCommonTitle = Cols({{0, "ENr."}, {8, "MAT."}, {18, "AUSS-D"}, {28, "LAENGE"}, {38, "INN-D"},
                                       {48, "DREHZ"}, {58, "SPANNL."}, {68, "ATC"}, {78, "TEILE"}});
// Columns 0 to 7 and from 88 on belong to no field.
const std::string kCommon = Cols({{0, "1"}, {6, "AL"}, {8, "C45"}, {18, "120."}, {28, "80."}, {38, "40."},
                                  {48, "3000"}, {58, "60."}, {68, "1"}, {78, "2"}, {88, "REST"}});

TEST_F(T2GeneralUnitsTest, CommonUnit) {
  const LineCase cases[] = {
      {"the value list opens at once; its material fills columns 8 to 17", kCommonTitle, kCommon,
       [](Driver& d) {
         d.Expect(3002).ExpectCaption("WertlisteMAT").ExpectCount(3014, 5).Select(3014, "GUSS").Ok()
             .Expect(3001).ExpectCaption("Allg. Einheit").ExpectText(3005, "MAT.").ExpectText(3012, "TEILE")
             .ExpectText(3013, "GUSS").Ok();
       },
       With(kCommon, {{8, "GUSS"}})},
      {"every later focus on the material opens it again; Cancel keeps the material", kCommonTitle, kCommon,
       [](Driver& d) {
         d.Expect(3002).Cancel().Expect(3001).SetText(3014, "99.5").Focus(3013).Expect(3002).Select(3014, "VA").Cancel()
             .ExpectText(3013, "C45").ExpectText(3014, "99.5").Focus(3013).Expect(3002).Select(3014, "ALU").Ok()
             .ExpectText(3014, "99.5").Ok();
       },
       With(kCommon, {{8, "ALU"}, {18, "99.5"}})},
      {"\"-\" and \".\" are refused in the fifth field only", kCommonTitle, kCommon,
       [](Driver& d) {
         d.Expect(3002).Cancel().Expect(3001).SetText(3017, "-1.5,2").SetText(3016, "-1,5").SetText(3020, "A-2").Ok();
       },
       With(kCommon, {{48, "152 "}, {38, "-1.5"}, {78, "-2"}})},
      {"a \"*\" field is disabled and written back", kCommonTitle, With(kCommon, {{58, "*   "}}),
       [](Driver& d) { d.Expect(3002).Cancel().Expect(3001).ExpectEnabled(3018, false).ExpectText(3018, "*").Ok(); },
       With(kCommon, {{58, "*   "}})},
  };
  // The value list opens before the unit dialog asks for input.
  for (const LineCase& c : cases) {
    Driver driver;
    c.steps(driver);
    LineRun run = RunLine("8000", c.title, c.data, driver);
    EXPECT_TRUE(driver.Finished()) << c.name << "\n" << driver.Report();
    EXPECT_EQ(run.line, c.expect) << c.name;
  }
  EXPECT_EQ(g_listKind, "MAT");
}

const std::string kContourTitle =
    Cols({{0, "ENr."}, {6, "EINH"}, {24, "X1"}, {39, "Z1"}, {54, "X2"}, {69, "Z2"}, {84, "X3"}, {99, "Z3"}});
// Columns 6 to 23 hold the unit's name and what follows it.
const std::string kContour = Cols({{0, "1"}, {6, "ROTK AUS 1"}, {16, "KEEP 16"}, {24, "100."}, {39, "-5."},
                                   {54, "80."}, {69, "*"}, {84, "60."}, {99, "0."}, {114, "FREE"}});

TEST_F(T2GeneralUnitsTest, BlankContourUnits) {
  struct Kind {
    const char* code;
    int idd;
    const char* caption;
    int name;
    int first;  // the field at 24
    int atStar;  // the field at 69
  } kinds[] = {
      {"8100", 3003, "Rohteilkontur AUS 1", 16000, 16003, 16009},
      {"8200", 3004, "Rohteilkontur AUS 2", 16015, 16017, 16023},
      {"8300", 3005, "Rohteilkontur IN", 16029, 16031, 16037},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.code);
    const LineCase cases[] = {
        {"the name stays, \"*\" is disabled, decimal fields", kContourTitle, kContour,
         [&k](Driver& d) {
           d.ExpectCaption(k.caption).ExpectText(k.name, "ROTK AUS 1").ExpectEnabled(k.name, false)
               .ExpectEnabled(k.atStar, false).SetText(k.first, "-1,25").Ok();
         },
         With(kContour, {{24, "-1.25"}})},
        // An edit box takes at most its field's width: nothing runs into 34.
        {"a value longer than the field stops at its width", kContourTitle, kContour,
         [&k](Driver& d) { d.SetText(k.first, "123456789012").Ok(); }, With(kContour, {{24, "1234567890"}})},
    };
    RunCases(k.code, k.idd, cases);
  }
}

const std::string kMCodeTitle = Cols({{0, "ENr."}, {6, "EINH"}, {21, "M1"}, {29, "M2"}, {121, "M12"}});
const std::string kMCode = Cols({{0, "3"}, {6, "M CODE"}, {21, "8"}, {29, "*"}, {53, "GAP"}, {121, "30"}});

TEST_F(T2GeneralUnitsTest, MCodeUnit) {
  const LineCase cases[] = {
      {"digits only, in every field", kMCodeTitle, kMCode,
       [](Driver& d) {
         d.ExpectCaption("M-Code Einheit").ExpectText(3058, "M CODE").ExpectText(3057, "M12")
             .ExpectEnabled(3061, false).Type(3060, "1.-,A2").Key(0, ui::VK_ESCAPE).Type(3071, "-5").Ok();
       },
       With(kMCode, {{21, "12"}, {121, "5 "}})},
  };
  RunCases("8E00", 11020, cases);
}

const std::string kEndTitle = Cols({{0, "ENr."}, {6, "EINH"}, {19, "WDH"}, {29, "ATC"}, {39, "NR"}, {49, "X"},
                                    {59, "Y"}, {69, "Z"}});
const std::string kEnd = Cols({{0, "9"}, {6, "ENDE"}, {19, "2"}, {29, "1"}, {39, "5"}, {49, "0"}, {59, "*"},
                               {69, "1.5"}, {79, "FREE"}});

TEST_F(T2GeneralUnitsTest, EndUnit) {
  const LineCase cases[] = {
      {"a value no entry begins with selects nothing and stays; Tab does not move", kEndTitle, kEnd,
       [](Driver& d) {
         d.ExpectCaption("Ende Einheit").ExpectSelection(3023, -1).ExpectSelection(3026, 1)
             .ExpectEnabled(3024, false).ExpectFocus(3023).Key(0, ui::VK_TAB).ExpectFocus(3023).Ok();
       },
       kEnd},
      {"a picked entry is taken; whole numbers at 39, decimals at 69", kEndTitle, kEnd,
       [](Driver& d) { d.Select(3023, "1").Select(3027, "1").SetText(3025, "-7.5").SetText(3028, "-2,5").Ok(); },
       With(kEnd, {{19, "1"}, {39, "75"}, {49, "1"}, {69, "-2.5"}})},
  };
  RunCases("8F00", 11021, cases);
}

}  // namespace
}  // namespace editor
