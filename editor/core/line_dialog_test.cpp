// The line-dialog engine, run with the script front end on the registered
// dialog classes.
#include "editor/core/line_dialog.h"

#include <gtest/gtest.h>


#include "editor/core/editor_state.h"
#include "editor/core/line_dialog_variant.h"
#include "editor/core/matrix_i_frame.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/core/testing/line_tables.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

std::string Place(std::string line, std::size_t column, std::string_view text) {
  line.replace(column, text.size(), text);
  return line;
}
std::string Blank() { return std::string(kTextColumns, ' '); }

class LineDialogTest : public edtest::EditorTest {};

// A line opened and confirmed without a change comes back byte for byte.
TEST_F(LineDialogTest, UnchangedLinesRoundTrip) { edtest::ExpectRandomLinesRoundTrip(MatrixIFrame(), 4); }

// Field tables and forms are transcribed by hand.
TEST_F(LineDialogTest, TablesFitTheirForms) { edtest::CheckLineTables(MatrixIFrame(), true); }

// The title row of the M-code unit as a block holds it.
const std::string kTitle07 = Place(Place(Place(Blank(), 0, "ENr.  EINH"), 16, "MC"), 21, "M1      M2");
const std::string kLine07 = Place(Place(Place(Place(Blank(), 0, "3     M CODE"), 16, "12"), 21, "  5     *"), 59, "77");

TEST_F(LineDialogTest, FieldsLabelsAndWriteBack) {
  struct Case {
    const char* name;
    std::function<void(ui::script::Driver&)> steps;
    std::string expect;
  } cases[] = {
      {"unchanged: a value with blanks around is written left-aligned",
       [](auto& d) { d.ExpectText(3060, "5").ExpectText(3061, "*").ExpectEnabled(3061, false); },
       Place(Place(kLine07, 21, "5      "), 29, "*")},
      {"a new value blanks the rest of its field", [](auto& d) { d.SetText(3064, "1"); }, Place(Place(Place(kLine07, 21, "5  "), 29, "*"), 59, "1 ")},
      {"an emptied field is left blank", [](auto& d) { d.SetText(3059, ""); }, Place(Place(Place(kLine07, 16, "  "), 21, "5  "), 29, "*")},
      {"whole-number fields take digits only", [](auto& d) { d.SetText(3062, "1.5-,A"); },
       Place(Place(Place(kLine07, 21, "5  "), 29, "*"), 37, "15")},
      {"an edit box takes no more than its field's width", [](auto& d) { d.SetText(3059, "123456"); },
       Place(Place(Place(kLine07, 16, "123"), 21, "5  "), 29, "*")},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.Expect(3005).ExpectCaption("M-Code Einheit").ExpectText(3044, "EINH").ExpectText(3045, "MC")
        .ExpectText(3046, "M1").ExpectText(3047, "M2").ExpectText(3058, "M CODE").ExpectEnabled(3058, false);
    c.steps(driver);
    driver.Ok();
    LineRun run = RunLine("0700", kTitle07, kLine07, driver);
    EXPECT_TRUE(driver.Finished()) << c.name << "\n" << driver.Report();
    EXPECT_EQ(run.line, c.expect) << c.name;
    EXPECT_EQ(run.line.size(), kTextColumns) << c.name;
  }
}

TEST_F(LineDialogTest, CancelEscapeAndEnter) {
  {
    ui::script::Driver driver;
    driver.Expect(3005).SetText(3060, "9").Key(3060, ui::VK_ESCAPE).Cancel();
    LineRun run = RunLine("0700", kTitle07, kLine07, driver);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    EXPECT_EQ(run.result, ui::IDCANCEL);
    EXPECT_EQ(run.line, kLine07);
  }
  {
    ui::script::Driver driver;
    driver.Expect(3005).SetText(3060, "9").Key(3060, ui::VK_RETURN);
    LineRun run = RunLine("0700", kTitle07, kLine07, driver);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    EXPECT_EQ(run.result, ui::IDOK);
    EXPECT_EQ(run.line.substr(21, 8), "9       ");
  }
  {
    // A short data line is padded to the display columns, never made longer.
    ui::script::Driver driver;
    driver.Expect(3005).SetText(3071, "12345678").Ok();
    LineRun run = RunLine("0700", "", "3     M CODE", driver);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    EXPECT_EQ(run.line, Place(Place(Blank(), 0, "3     M CODE"), 121, "12345678"));
  }
}

const std::string kLine06 =
    Place(Place(Place(Place(Place(Blank(), 1, "1"), 8, "41   9"), 18, "X 12.5"), 90, "500    M3"), 30, "*");

TEST_F(LineDialogTest, CombosHintsAndKeyClasses) {
  struct Case {
    const char* name;
    std::function<void(ui::script::Driver&)> steps;
    std::string expect;
  } cases[] = {
      {"combos select by prefix, values stay as the line holds them",
       [](auto& d) {
         d.ExpectText(3071, "41").ExpectText(3072, "98").ExpectText(3073, "X").ExpectText(3086, "M")
             .ExpectEnabled(3075, false).ExpectText(3075, "");
       },
       kLine06},
      {"selecting an entry writes it; the empty entry blanks the field",
       [](auto& d) { d.Select(3072, "99").Select(3071, 0).Select(3075 + 2, "Z"); },
       Place(Place(kLine06, 8, "     99"), 42, "Z")},
      {"text typed into a combo box is never taken", [](auto& d) { d.Type(3072, "4"); }, kLine06},
      {"decimal fields turn the comma into a period and take no letters",
       [](auto& d) { d.SetText(3074, "1,5X"); }, Place(kLine06, 20, "1.5 ")},
      {"whole-number and decimal fields by the focused field", [](auto& d) { d.SetText(3085, "7.5").SetText(3087, "-4"); },
       Place(Place(kLine06, 90, "75 "), 98, "4")},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.Expect(3007).ExpectCaption("Konven Sequenz");
    c.steps(driver);
    driver.Ok();
    LineRun run = RunLine("A100", Blank(), kLine06, driver);
    EXPECT_TRUE(driver.Finished()) << c.name << "\n" << driver.Report();
    EXPECT_EQ(run.line, c.expect) << c.name;
  }
}

TEST_F(LineDialogTest, FocusNamesAndHints) {
  struct Case {
    int id;
    const char* focusName;
    const char* hint;
  } cases[] = {
      {3071, "Wert1", "G-Code 1"}, {3073, "Wert3", "Adresse 1"},   {3084, "Wert14", "Daten 6"},
      {3085, "Wert15", "Spindel Drehzahl"}, {3086, "Wert16", "M oder B"}, {3087, "Wert17", "M/B Wert"},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.Expect(3007).Focus(c.id).ExpectText(3088, c.hint).Do([&](ui::script::Screen&) {
      EXPECT_EQ(g_focusField, c.focusName);
    });
    driver.Cancel();
    RunLine("A100", Blank(), kLine06, driver);
    EXPECT_TRUE(driver.Finished()) << c.id << "\n" << driver.Report();
  }
  // The focus name outlives the dialog; the first focus of a dialog sets it.
  EXPECT_EQ(g_focusField, "Wert17");
}

// A focus name that no field of the table has (here a field without one) is
// judged by the dialog's class for other names, decimal unless it names one.
constexpr LineField kUnnamedField[] = {EditField(9101, 0, 0, 10, "")};
constexpr LineDialogSpec kDecimalOthers{.className = "TestDecimalOthers", .idd = 9100, .cx = 120, .cy = 70,
                                        .fields = kUnnamedField};
constexpr LineDialogSpec kWholeOthers{.className = "TestWholeOthers", .idd = 9102, .cx = 120, .cy = 70,
                                      .fields = kUnnamedField, .otherNames = KeyClass::WholeNumber};
constexpr LineDialogSpec kLetterOthers{.className = "TestLetterOthers", .idd = 9103, .cx = 120, .cy = 70,
                                       .fields = kUnnamedField, .otherNames = KeyClass::Text};
LineDialogVariant<LineDialog> decimalOthers(kDecimalOthers);
LineDialogVariant<LineDialog> wholeOthers(kWholeOthers);
LineDialogVariant<LineDialog> letterOthers(kLetterOthers);

TEST_F(LineDialogTest, OtherFocusNamesTakeTheSpecsClass) {
  struct Case {
    const LineDialogSpec* spec;
    const char* expect;
  } cases[] = {{&kDecimalOthers, "-1.5"}, {&kWholeOthers, "15"}, {&kLetterOthers, "Ab"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spec->className));
    LineDialog dialog(*c.spec);
    dialog.m_titleLine = Blank();
    dialog.m_dataLine = Blank();
    ui::script::Driver driver;
    driver.Expect(c.spec->idd).Type(9101, "-1,5Ab").Ok();
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    EXPECT_EQ(dialog.m_dataLine, Place(Blank(), 0, c.expect));
  }
}

}  // namespace
}  // namespace editor
