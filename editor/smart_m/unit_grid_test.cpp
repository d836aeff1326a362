// The forms of the unit grid dialogs: size, caption, control ids and places.
#include "editor/smart_m/unit_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/smart_m/smart_m_frame.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

class SmartMGridFormTest : public edtest::EditorTest {
 protected:
  SmartMGridFormTest() : edtest::EditorTest(SmartMFrame()) {}
};

// As the unit dialogs list them: fields n, base id, the name cell's id and
// the caption shown.
struct Form {
  const char* code;
  int n;
  int base;
  int nameId;
  const char* caption;
};
constexpr Form kForms[] = {
    {"2000", 3, 22100, 22104, "Bohren Einheit"},        {"2100", 6, 22200, 22207, "Ansenken Einheit"},
    {"2200", 5, 22300, 22306, "R.Senken Einheit"},      {"2300", 5, 22400, 22406, "Reiben Einheit"},
    {"2400", 6, 22500, 22507, "Gew.Boh Einheit"},       {"2500", 8, 22600, 22609, "R.Ausboh Einheit"},
    {"2600", 9, 22700, 22710, "Krs.Fras Einheit"},      {"2700", 10, 22800, 22811, "Sgew.Boh Einheit"},
    {"2800", 4, 22900, 22905, "A.Boh T1 Einheit"},      {"2900", 6, 23000, 23007, "A.Boh S1 Einheit"},
    {"2A00", 9, 23100, 23110, "A.Boh T2 Einheit"},      {"2B00", 11, 23200, 23212, "A.Boh S2 Einheit"},
    {"4000", 7, 23500, 23508, "Linie Mt Einheit"},      {"4100", 10, 23600, 23611, "Linie Re Einheit"},
    {"4200", 10, 23700, 23711, "Linie Li Einheit"},     {"4300", 8, 23800, 23809, "Linie Au Einheit"},
    {"4400", 8, 23900, 23909, "Linie In Einheit"},      {"5000", 6, 24000, 24007, "Fase Re Einheit"},
    {"5100", 6, 24100, 24107, "Fase Li Einheit"},       {"5200", 4, 24200, 24205, "Fase Au Einheit"},
    {"5300", 4, 24300, 24305, "Fase in Einheit"},       {"6000", 4, 24600, 24605, "Flach Einheit"},
    {"6100", 4, 24700, 24705, "Plan Einheit"},          {"6200", 6, 24800, 24807, "Erh\xF6hung Einheit"},
    {"6300", 8, 24900, 24909, "Tasche Einheit"},        {"6400", 6, 25000, 25007, "Tas.Erh Einheit"},
    {"6500", 6, 25100, 25107, "Tas.Vert Einheit"},      {"6600", 7, 25200, 25208, "Nuten Einheit"},
};

// Width and OK's place by the number of fields.
struct Size {
  int n;
  int cx;
  int okX;
};
constexpr Size kSizes[] = {{3, 225, 60},  {4, 275, 85},  {5, 325, 110},  {6, 375, 135},  {7, 425, 160},
                           {8, 475, 185}, {9, 525, 210}, {10, 575, 235}, {11, 625, 260}};

struct Place {
  int x, y, cx, cy;
  bool operator==(const Place&) const = default;
};

TEST_F(SmartMGridFormTest, SizeIdsAndPlacesOfEveryForm) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.code);
    std::unique_ptr<RecordDialog> dialog = Make(form.code);
    auto* line = dynamic_cast<LineDialog*>(dialog.get());
    ASSERT_NE(line, nullptr);
    const Size* size = std::find_if(std::begin(kSizes), std::end(kSizes), [&](const Size& s) { return s.n == form.n; });
    ASSERT_NE(size, std::end(kSizes));
    std::vector<ui::ControlTemplate> controls;
    ui::DialogTemplate tmpl = BuildLineTemplate(line->Spec(), controls);
    EXPECT_EQ(tmpl.cx, size->cx);
    EXPECT_EQ(tmpl.cy, 70);
    EXPECT_EQ(Text(line->Spec().captionId), form.caption);
    // Headings, the name, the fields, OK and Cancel; nothing else.
    ASSERT_EQ(controls.size(), static_cast<std::size_t>(2 * (form.n + 1) + 2));
    EXPECT_EQ(controls.front().id, ui::IDOK) << "OK has the first focus";
    auto at = [&](int id) {
      auto found = std::find_if(controls.begin(), controls.end(), [id](const auto& c) { return c.id == id; });
      if (found == controls.end()) {
        ADD_FAILURE() << "no control " << id;
        return ui::ControlTemplate{0, ui::ControlKind::Static, -1, -1, 0, 0};
      }
      return *found;
    };
    auto place = [](const ui::ControlTemplate& c) { return Place{c.x, c.y, c.cx, c.cy}; };
    EXPECT_EQ(place(at(ui::IDOK)), (Place{size->okX, 50, 50, 14}));
    EXPECT_EQ(place(at(ui::IDCANCEL)), (Place{size->okX + 55, 50, 50, 14}));
    for (int i = 0; i <= form.n; ++i) {
      ui::ControlTemplate heading = at(form.base + i);
      EXPECT_EQ(place(heading), (Place{15 + 50 * i, 15, 45, 13})) << "heading " << i;
      EXPECT_NE(heading.style & ui::style::kDisabled, 0u);
      ui::ControlTemplate value = at(form.nameId + i);
      bool combo = value.kind == ui::ControlKind::ComboBox;
      EXPECT_EQ(place(value), (Place{15 + 50 * i, 30, 45, combo ? 60 : 13})) << "cell " << i;
      EXPECT_EQ((value.style & ui::style::kDisabled) != 0, i == 0) << "cell " << i;
    }
  }
}

}  // namespace
}  // namespace editor
