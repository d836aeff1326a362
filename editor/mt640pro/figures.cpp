// Free-contour and fixed-shape figure lines: the Matrix I classes with this
// control's tables. Its free contours have no rough feed: the roughness mark
// and the finishing feed stand at 106 and 107, and their choice boxes select
// only an entry equal to the value, whatever the case. Its fixed shapes have
// one corner.
#include <array>

#include "editor/core/line_dialog_variant.h"
#include "editor/matrix_i/fixed_figures.h"
#include "editor/matrix_i/free_figures.h"

namespace editor::mt640pro {
namespace {

using free_figure::ElementHints;
using free_figure::Ids;

template <std::size_t N>
constexpr std::array<LineField, N> FreeFields(const Ids& values, const Ids& headings, int hint37, int hint47) {
  auto fields = free_figure::Fields<N>(values, headings, hint37, hint47);
  for (LineField& field : fields)
    if (field.control == FieldControl::Combo) field.equalChoice = true;
  return fields;
}

// The headings at 7, 17, 27, 37, 47, 57, 67, 77, 87, 97 and 107.
constexpr Ids Headings(const int (&ids)[11]) {
  return {ids[0], ids[1], ids[2], 0, ids[3], 0, ids[4], ids[5], ids[6], ids[7], ids[8], 0, ids[9], 0, 0, ids[10]};
}

constexpr Ids kZc{4109, 4112, 4114, 0, 4116, 0, 4118, 4120, 4123, 4124, 4126, 4127, 4129, 0, 4132, 4134};
constexpr Ids kZy{4136, 4139, 4141, 0, 4143, 0, 4145, 4147, 4149, 4151, 4153, 4154, 4156, 0, 4159, 4161};
constexpr Ids kSlashY{24241, 24244, 24246, 0, 24248, 0, 24250, 24252, 24254, 24256, 24258, 24259, 24261, 0,
                      24262, 24265};
constexpr Ids kXc{4164, 4167, 4169, 4170, 4172, 4173, 4175, 4177, 4179, 4181, 4183, 4184, 4186, 0, 4189, 4191};
constexpr Ids kXy{4194, 4197, 4199, 4200, 4202, 4203, 4205, 4207, 4209, 4211, 4213, 4214, 4216, 0, 4219, 4221};

constexpr auto kZcFields =
    FreeFields<13>(kZc, Headings({4108, 4111, 4113, 4115, 4117, 4119, 4121, 4122, 4125, 4128, 4133}), 1536, 1635);
constexpr auto kZyFields =
    FreeFields<13>(kZy, Headings({4135, 4138, 4140, 4142, 4144, 4146, 4148, 4150, 4152, 4155, 4160}), 1536, 1538);
constexpr auto kSlashYFields = FreeFields<13>(
    kSlashY, Headings({24240, 24243, 24245, 24247, 24249, 24251, 24253, 24255, 24257, 24260, 24264}), 1537, 1538);
constexpr auto kXcFields =
    FreeFields<15>(kXc, Headings({4163, 4166, 4168, 4171, 4174, 4176, 4178, 4180, 4182, 4185, 4190}), 1643, 1644);
constexpr auto kXyFields =
    FreeFields<15>(kXy, Headings({4193, 4196, 4198, 4201, 4204, 4206, 4208, 4210, 4212, 4215, 4220}), 1643, 1644);

constexpr auto kZcHints = ElementHints(kZc, 1637, 1638, 1639, 1640);
constexpr auto kZyHints = ElementHints(kZy, 1637, 1638, 1557, 1548);
constexpr auto kSlashYHints = ElementHints(kSlashY, 1637, 1638, 1557, 1548);
constexpr auto kXcHints = ElementHints(kXc, 1556, 1546, 1557, 1548);
constexpr auto kXyHints = ElementHints(kXy, 1556, 1546, 1557, 1548);

constexpr int kZcCheck = 25423, kZyCheck = 4162, kSlashYCheck = 24263, kXcCheck = 4192, kXyCheck = 4222;
constexpr auto kZcCheckBox = free_figure::CheckBox(kZcCheck, 540, 53, 12);
constexpr auto kZyCheckBox = free_figure::CheckBox(kZyCheck, 540, 53, 12);
constexpr auto kSlashYCheckBox = free_figure::CheckBox(kSlashYCheck, 540, 53, 12);
constexpr auto kXcCheckBox = free_figure::CheckBox(kXcCheck, 590, 53, 12);
constexpr auto kXyCheckBox = free_figure::CheckBox(kXyCheck, 590, 53, 12);
constexpr auto kZcTabOrder = free_figure::TabOrder(kZcFields, kZcCheck, 0);
constexpr auto kZyTabOrder = free_figure::TabOrder(kZyFields, kZyCheck, 0);
constexpr auto kSlashYTabOrder = free_figure::TabOrder(kSlashYFields, kSlashYCheck, 0);
constexpr auto kXcTabOrder = free_figure::TabOrder(kXcFields, kXcCheck, 0);
constexpr auto kXyTabOrder = free_figure::TabOrder(kXyFields, kXyCheck, 0);

// The element word and the "x" and "y" cells stay usable whatever they hold;
// the plane's unused correction value is always disabled.
constexpr int kZcUsable[] = {kZc.element};
constexpr int kZyUsable[] = {kZy.element};
constexpr int kSlashYUsable[] = {kSlashY.element};
constexpr int kXcUsable[] = {kXc.element, kXc.xMark, kXc.yMark};
constexpr int kXyUsable[] = {kXy.element, kXy.xMark, kXy.yMark};
constexpr int kZcBlocked[] = {kZc.zKor};
constexpr int kZyBlocked[] = {kZy.zKor};
constexpr int kXcBlocked[] = {kXc.rKor};
constexpr int kXyBlocked[] = {kXy.rKor};
constexpr Corner kZcCorner[] = {{kZc.cornerKind, kZc.corner}};
constexpr Corner kZyCorner[] = {{kZy.cornerKind, kZy.corner}};
constexpr Corner kSlashYCorner[] = {{kSlashY.cornerKind, kSlashY.corner}};
constexpr Corner kXcCorner[] = {{kXc.cornerKind, kXc.corner}};
constexpr Corner kXyCorner[] = {{kXy.cornerKind, kXy.corner}};

constexpr FigureRules kZcRules = free_figure::Rules("ZC", kZc.element, kZcUsable, kZcBlocked, kZcHints, kZcCorner, kZcCheck);
constexpr FigureRules kZyRules = free_figure::Rules("ZY", kZy.element, kZyUsable, kZyBlocked, kZyHints, kZyCorner, kZyCheck);
constexpr FigureRules kSlashYRules =
    free_figure::Rules("/Y", kSlashY.element, kSlashYUsable, {}, kSlashYHints, kSlashYCorner, kSlashYCheck);
constexpr FigureRules kXcRules = free_figure::Rules("XC", kXc.element, kXcUsable, kXcBlocked, kXcHints, kXcCorner, kXcCheck);
constexpr FigureRules kXyRules = free_figure::Rules("XY", kXy.element, kXyUsable, kXyBlocked, kXyHints, kXyCorner, kXyCheck);

// 625 wide without the cells, 675 with them.
constexpr LineDialogSpec FreeSpec(std::string_view className, int idd, std::string_view caption,
                                  std::span<const LineField> fields, int hintBoxId,
                                  std::span<const ui::ControlTemplate> checkBox, std::span<const int> tabOrder) {
  bool cells = fields.size() == 15;
  int okX = cells ? 310 : 285;
  return {.className = className, .idd = idd, .captionId = 1592, .resourceCaption = caption,
          .cx = cells ? 675 : 625, .cy = 70, .fields = fields, .keyFilter = KeyFilterForm::Numeric,
          .hintBoxId = hintBoxId, .hintBoxWidth = 160, .extraControls = checkBox, .tabOrder = tabOrder,
          .layout = {.okX = okX, .cancelX = okX + 55}, .normalizesLines = true};
}

constexpr LineDialogSpec kZcSpec =
    FreeSpec("DLG_BelZCFrm", 11316, "Beliebig ZC FRM Sequenz", kZcFields, 4110, kZcCheckBox, kZcTabOrder);
constexpr LineDialogSpec kXcSpec =
    FreeSpec("DLG_BelXCFrm", 11318, "Beliebig XC FRM Sequenz", kXcFields, 4165, kXcCheckBox, kXcTabOrder);
constexpr LineDialogSpec kZySpec =
    FreeSpec("DLG_BelZYFrm", 11317, "Beliebig ZY FRM Sequenz", kZyFields, 4137, kZyCheckBox, kZyTabOrder);
constexpr LineDialogSpec kXySpec =
    FreeSpec("DLG_BelXYFrm", 11319, "Beliebig XY FRM Sequenz", kXyFields, 4195, kXyCheckBox, kXyTabOrder);
constexpr LineDialogSpec kSlashYSpec = FreeSpec("DLG_Bel_YFrm", 11331, "Beliebig /Y FRM Sequenz", kSlashYFields,
                                                24242, kSlashYCheckBox, kSlashYTabOrder);

// A figure class on this library's spec and rules, both of static storage.
template <class D, const LineDialogSpec& Spec, const FigureRules& FigureRulesOf>
struct FigureRegistration {
  FigureRegistration() {
    RegisterLineDialog(Spec, [] { return std::unique_ptr<RecordDialog>(std::make_unique<D>(Spec, FigureRulesOf)); });
  }
};

FigureRegistration<DLG_BelZCFrm, kZcSpec, kZcRules> zcRegistration;
FigureRegistration<DLG_BelXCFrm, kXcSpec, kXcRules> xcRegistration;
FigureRegistration<DLG_BelZYFrm, kZySpec, kZyRules> zyRegistration;
FigureRegistration<DLG_BelXYFrm, kXySpec, kXyRules> xyRegistration;
FigureRegistration<DLG_Bel_YFrm, kSlashYSpec, kSlashYRules> slashYRegistration;

// The fixed shapes: the Matrix I ids of the first corner, and on /Y ids of its
// own (its Matrix I form's IDD is another dialog here).
constexpr fixed_figure::FixedIds OneCorner(fixed_figure::FixedIds ids) {
  for (int k = 1; k < 4; ++k) ids.corners[k] = {};
  for (int k = 8; k < 11; ++k) ids.headings[k] = 0;
  return ids;
}
constexpr fixed_figure::FixedIds kFesZc = OneCorner(fixed_figure::kZcIds);
constexpr fixed_figure::FixedIds kFesZy = OneCorner(fixed_figure::kZyIds);
constexpr fixed_figure::FixedIds kFesXc = OneCorner(fixed_figure::kXcIds);
constexpr fixed_figure::FixedIds kFesXy = OneCorner(fixed_figure::kXyIds);
constexpr fixed_figure::FixedIds kFesSlashY{
    {24222, 24225, 24227, 24229, 24231, 24233, 24235, 24238}, 24223, {24226, 24228, 24230, 24232, 24234, 24236}, {},
    {{24237, 24239}}, 24224};

// The corner's hint names the rounding.
constexpr std::string_view kRounding[] = {"R"};
constexpr auto kFesZcFields = fixed_figure::FixedFields<9>(kFesZc, 1648, kRounding);
constexpr auto kFesZyFields = fixed_figure::FixedFields<9>(kFesZy, 1552, kRounding);
constexpr auto kFesSlashYFields = fixed_figure::FixedFields<9>(kFesSlashY, 1552, kRounding);
constexpr auto kFesXcFields = fixed_figure::FixedFields<13>(kFesXc, 1552, kRounding);
constexpr auto kFesXyFields = fixed_figure::FixedFields<13>(kFesXy, 1552, kRounding);

constexpr auto kFesZcHints = fixed_figure::FixedHints(kFesZc, 1638, 1645, 1640, 1646, 1647);
constexpr auto kFesZyHints = fixed_figure::FixedHints(kFesZy, 1638, 1645, 1548, 1549, 1647);
constexpr auto kFesSlashYHints = fixed_figure::FixedHints(kFesSlashY, 1546, 1547, 1548, 1549, 1551);
constexpr auto kFesXcHints = fixed_figure::FixedHints(kFesXc, 1546, 1547, 1548, 1549, 1551);
constexpr auto kFesXyHints = fixed_figure::FixedHints(kFesXy, 1546, 1547, 1548, 1549, 1551);

constexpr auto kFesZcUnused = fixed_figure::CircleUnused<3>(kFesZc);
constexpr auto kFesZyUnused = fixed_figure::CircleUnused<3>(kFesZy);
constexpr auto kFesSlashYUnused = fixed_figure::CircleUnused<3>(kFesSlashY);
constexpr auto kFesXcUnused = fixed_figure::CircleUnused<3>(kFesXc);
constexpr auto kFesXyUnused = fixed_figure::CircleUnused<3>(kFesXy);

constexpr int kFesZcUsable[] = {kFesZc.shape};
constexpr int kFesZyUsable[] = {kFesZy.shape};
constexpr int kFesSlashYUsable[] = {kFesSlashY.shape};
constexpr int kFesXcUsable[] = {kFesXc.shape, kFesXc.markers[0], kFesXc.markers[1], kFesXc.markers[2],
                                kFesXc.markers[3]};
constexpr int kFesXyUsable[] = {kFesXy.shape, kFesXy.markers[0], kFesXy.markers[1], kFesXy.markers[2],
                                kFesXy.markers[3]};
constexpr int kFesZcBlocked[] = {kFesZc.values[0]};
constexpr int kFesZyBlocked[] = {kFesZy.values[0]};
constexpr int kFesXcBlocked[] = {kFesXc.values[1]};
constexpr int kFesXyBlocked[] = {kFesXy.values[1]};

constexpr FigureRules kFesZcRules =
    fixed_figure::FixedRules("ZC", kFesZc, kFesZcUsable, kFesZcBlocked, kFesZcUnused, kFesZcHints, 1);
constexpr FigureRules kFesZyRules =
    fixed_figure::FixedRules("ZY", kFesZy, kFesZyUsable, kFesZyBlocked, kFesZyUnused, kFesZyHints, 1);
constexpr FigureRules kFesSlashYRules =
    fixed_figure::FixedRules("/Y", kFesSlashY, kFesSlashYUsable, {}, kFesSlashYUnused, kFesSlashYHints, 1);
constexpr FigureRules kFesXcRules =
    fixed_figure::FixedRules("XC", kFesXc, kFesXcUsable, kFesXcBlocked, kFesXcUnused, kFesXcHints, 1);
constexpr FigureRules kFesXyRules =
    fixed_figure::FixedRules("XY", kFesXy, kFesXyUsable, kFesXyBlocked, kFesXyUnused, kFesXyHints, 1);

// 450 wide without the markers, 550 with them.
constexpr LineDialogSpec FixedSpec(std::string_view className, int idd, std::string_view caption,
                                   std::span<const LineField> fields, const fixed_figure::FixedIds& ids) {
  bool markers = ids.markers[0] != 0;
  int okX = markers ? 260 : 240;
  return {.className = className, .idd = idd, .captionId = 1591, .resourceCaption = caption,
          .cx = markers ? 550 : 450, .cy = 70, .fields = fields, .keyFilter = KeyFilterForm::Numeric,
          .hintBoxId = ids.hint, .hintBoxWidth = 160, .layout = {.okX = okX, .cancelX = okX + 55},
          .normalizesLines = true};
}
constexpr LineDialogSpec kFesZcSpec = FixedSpec("DLG_FesZCFrm", 11312, "Fest ZC FRM Sequenz", kFesZcFields, kFesZc);
constexpr LineDialogSpec kFesXcSpec = FixedSpec("DLG_FesXCFrm", 11314, "Fest XC FRM Sequenz", kFesXcFields, kFesXc);
constexpr LineDialogSpec kFesZySpec = FixedSpec("DLG_FesZYFrm", 11313, "Fest ZY FRM Sequenz", kFesZyFields, kFesZy);
constexpr LineDialogSpec kFesXySpec = FixedSpec("DLG_FesXYFrm", 11315, "Fest XY FRM Sequenz", kFesXyFields, kFesXy);
constexpr LineDialogSpec kFesSlashYSpec =
    FixedSpec("DLG_Fes_YFrm", 11330, "Fest /Y FRM Sequenz", kFesSlashYFields, kFesSlashY);

FigureRegistration<DLG_FesZCFrm, kFesZcSpec, kFesZcRules> fesZcRegistration;
FigureRegistration<DLG_FesXCFrm, kFesXcSpec, kFesXcRules> fesXcRegistration;
FigureRegistration<DLG_FesZYFrm, kFesZySpec, kFesZyRules> fesZyRegistration;
FigureRegistration<DLG_FesXYFrm, kFesXySpec, kFesXyRules> fesXyRegistration;
FigureRegistration<DLG_Fes_YFrm, kFesSlashYSpec, kFesSlashYRules> fesSlashYRegistration;

}  // namespace
}  // namespace editor::mt640pro
