// The Matrix I free-contour figure dialogs: field tables, rules and
// registrations (the classes: free_figures.h).
#include "editor/matrix_i/free_figures.h"

#include "ui/dialog_template.h"

namespace editor {
namespace {

using namespace free_figure;

// The Matrix I forms' control ids by the column of the field.
constexpr Ids ValuesByColumn(bool cells) {
  return {ValueIdAt(7),   ValueIdAt(17),  ValueIdAt(27), cells ? ValueIdAt(36) : 0, ValueIdAt(37),
          cells ? ValueIdAt(46) : 0, ValueIdAt(47), ValueIdAt(57), ValueIdAt(67), ValueIdAt(77),
          ValueIdAt(87),  ValueIdAt(96),  ValueIdAt(97), ValueIdAt(107), ValueIdAt(116), ValueIdAt(117)};
}
constexpr Ids kHeadings = {HeadingIdAt(7),  HeadingIdAt(17), HeadingIdAt(27), 0, HeadingIdAt(37), 0,
                           HeadingIdAt(47), HeadingIdAt(57), HeadingIdAt(67), HeadingIdAt(77), HeadingIdAt(87),
                           0,               HeadingIdAt(97), HeadingIdAt(107), 0, HeadingIdAt(117)};
constexpr Ids kWithoutCells = ValuesByColumn(false);
constexpr Ids kWithCells = ValuesByColumn(true);

constexpr auto kZcFields = Fields<14>(kWithoutCells, kHeadings, 1536, 1635);
constexpr auto kXcFields = Fields<16>(kWithCells, kHeadings, 1643, 1644);
constexpr auto kZyFields = Fields<14>(kWithoutCells, kHeadings, 1536, 1538);
constexpr auto kXyFields = Fields<16>(kWithCells, kHeadings, 1643, 1644);
constexpr auto kSlashYFields = Fields<14>(kWithoutCells, kHeadings, 1537, 1538);

constexpr auto kZcHints = ElementHints(kWithCells, 1637, 1638, 1639, 1640);
constexpr auto kXcHints = ElementHints(kWithCells, 1556, 1546, 1557, 1548);
constexpr auto kZyHints = ElementHints(kWithCells, 1637, 1638, 1557, 1548);
constexpr auto kSlashYHints = kZyHints;

constexpr int kZcCheck = 25423, kXcCheck = 4192, kZyCheck = 4162, kXyCheck = 4222, kSlashYCheck = 24263;

// The "Startpunkt" check box, under the combo box at 116.
constexpr auto kZcCheckBox = CheckBox(kZcCheck, 590);
constexpr auto kXcCheckBox = CheckBox(kXcCheck, 640);
constexpr auto kZyCheckBox = CheckBox(kZyCheck, 590);
constexpr auto kXyCheckBox = CheckBox(kXyCheck, 640);
constexpr auto kSlashYCheckBox = CheckBox(kSlashYCheck, 590);

constexpr auto kZcTabOrder = TabOrder(kZcFields, kZcCheck, 0);
constexpr auto kXcTabOrder = TabOrder(kXcFields, kXcCheck, 0);
constexpr auto kZyTabOrder = TabOrder(kZyFields, kZyCheck, 0);
constexpr auto kXyTabOrder = TabOrder(kXyFields, kXyCheck, 0);
constexpr auto kSlashYTabOrder = TabOrder(kSlashYFields, kSlashYCheck, kWithCells.roughFeed);

// The element word and the "x" and "y" cells stay usable whatever they hold.
constexpr int kUsable[] = {kWithCells.element};
constexpr int kUsableWithCells[] = {kWithCells.element, kWithCells.xMark, kWithCells.yMark};
// The plane's unused correction value.
constexpr int kBlocked17[] = {kWithCells.zKor};
constexpr int kBlocked27[] = {kWithCells.rKor};
constexpr Corner kCorner[] = {{kWithCells.cornerKind, kWithCells.corner}};

// Column 0 and the corner rule rewrite lines that are not well formed.
constexpr LineDialogSpec FreeSpec(std::string_view className, int idd, std::string_view caption, int cx,
                                  std::span<const LineField> fields, std::span<const ui::ControlTemplate> checkBox,
                                  std::span<const int> tabOrder) {
  return {.className = className, .idd = idd, .captionId = 1592, .resourceCaption = caption, .cx = cx, .cy = 70,
          .fields = fields, .keyFilter = KeyFilterForm::Numeric, .hintBoxId = kFigureHintBox, .hintBoxWidth = 160,
          .extraControls = checkBox, .tabOrder = tabOrder, .normalizesLines = true};
}

}  // namespace

constinit const LineDialogSpec DLG_BelZCFrm::kSpec =
    FreeSpec("DLG_BelZCFrm", 11316, "Beliebig ZC FRM Sequenz", 675, kZcFields, kZcCheckBox, kZcTabOrder);
constinit const LineDialogSpec DLG_BelXCFrm::kSpec =
    FreeSpec("DLG_BelXCFrm", 11318, "Beliebig XC FRM Sequenz", 725, kXcFields, kXcCheckBox, kXcTabOrder);
constinit const LineDialogSpec DLG_BelZYFrm::kSpec =
    FreeSpec("DLG_BelZYFrm", 11317, "Beliebig ZY FRM Sequenz", 675, kZyFields, kZyCheckBox, kZyTabOrder);
constinit const LineDialogSpec DLG_BelXYFrm::kSpec =
    FreeSpec("DLG_BelXYFrm", 11319, "Beliebig XY FRM Sequenz", 725, kXyFields, kXyCheckBox, kXyTabOrder);
// The rough feed at 107 comes after Cancel in its tab order.
constinit const LineDialogSpec DLG_Bel_YFrm::kSpec = FreeSpec(
    "DLG_Bel_YFrm", 11331, "Beliebig /Y FRM Sequenz", 675, kSlashYFields, kSlashYCheckBox, kSlashYTabOrder);

constinit const FigureRules DLG_BelZCFrm::kRules =
    Rules("ZC", kWithCells.element, kUsable, kBlocked17, kZcHints, kCorner, kZcCheck);
constinit const FigureRules DLG_BelXCFrm::kRules =
    Rules("XC", kWithCells.element, kUsableWithCells, kBlocked27, kXcHints, kCorner, kXcCheck);
constinit const FigureRules DLG_BelZYFrm::kRules =
    Rules("ZY", kWithCells.element, kUsable, kBlocked17, kZyHints, kCorner, kZyCheck);
constinit const FigureRules DLG_BelXYFrm::kRules =
    Rules("XY", kWithCells.element, kUsableWithCells, kBlocked27, kXcHints, kCorner, kXyCheck);
constinit const FigureRules DLG_Bel_YFrm::kRules =
    Rules("/Y", kWithCells.element, kUsable, {}, kSlashYHints, kCorner, kSlashYCheck);

namespace {
LineDialogRegistration<DLG_BelZCFrm> zcRegistration;
LineDialogRegistration<DLG_BelXCFrm> xcRegistration;
LineDialogRegistration<DLG_BelZYFrm> zyRegistration;
LineDialogRegistration<DLG_BelXYFrm> xyRegistration;
LineDialogRegistration<DLG_Bel_YFrm> slashYRegistration;
}  // namespace

}  // namespace editor
