// The pickers with this editor's frame: the value list (built-in materials,
// and the manual value a caller may offer) and the thread picker.
#include <gtest/gtest.h>

#include "editor/core/editor_state.h"
#include "editor/core/pickers.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/t_plus/t_plus_frame.h"
#include "ui/script/driver.h"

namespace editor {
namespace {

class TPlusPickersTest : public edtest::EditorTest {
 protected:
  TPlusPickersTest() : edtest::EditorTest(TPlusFrame()) { g_listKind = "MAT"; }
  std::string Pick(std::string_view manual, ui::script::Driver& driver) {
    DLG_Liste list;
    list.m_kind = "MAT";
    list.m_manualValue = std::string(manual);
    EXPECT_EQ(list.DoModal(), ui::IDOK);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return list.m_result;
  }
};

TEST_F(TPlusPickersTest, ManualValueOrListEntry) {
  struct Case {
    const char* name;
    const char* manual;
    const char* typed;  // nullptr: nothing typed
    bool shown;
    const char* result;
  } cases[] = {
      {"not offered", "", nullptr, false, "C45"},
      {"offered, left at 0", "0", nullptr, true, "C45"},
      {"offered, typed", "0", "12.5", true, "12.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::script::Driver driver;
    driver.Expect(3002)
        .ExpectCaption("WertlisteMAT")
        .ExpectCount(3014, 8)
        .ExpectVisible(3015, c.shown)
        .ExpectVisible(26003, c.shown)
        .ExpectText(26003, "Manuell")
        .Select(3014, 2);
    if (c.typed) driver.SetText(3015, c.typed);
    driver.Ok();
    EXPECT_EQ(Pick(c.manual, driver), c.result);
  }
}

TEST_F(TPlusPickersTest, ThreadPickerWithThisEditorsIds) {
  ui::script::Driver driver;
  driver.Expect(3008)
      .ExpectCaption("Auswahl Gewindetyp")
      .ExpectText(26001, "Gewindearten")
      .ExpectText(26002, "Ergebnis:")
      .Click(3090)
      .Select(3096, "1/8")
      .Type(3099, "1")
      .Type(3100, "20")
      .Click(3102)
      .ExpectText(3103, "UN 1E-20")
      .Ok();
  DLG_Gewinde picker;
  EXPECT_EQ(picker.DoModal(), ui::IDOK);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(picker.m_result, "UN 1E-20");
}

}  // namespace
}  // namespace editor
