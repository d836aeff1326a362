// Free-contour figure lines of the milling units, one class per plane: one
// contour element per line, a straight line ("LINIE") or an arc ("RECHTS",
// "LINKS"), with a corner, feeds and the start-point mark in column 0. The
// XC and XY lines carry "x" and "y" cells before the coordinates.
#include <array>

#include "editor/matrix_i/figure_dialog.h"
#include "platform/columns.h"
#include "ui/dialog_template.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

constexpr std::string_view kElementWords[] = {"LINIE", "RECHTS", "LINKS"};
constexpr std::string_view kPositions[] = {"", "LI", "RE", "UN", "OB"};
constexpr std::string_view kEmptyOrV[] = {"", "v"};

constexpr int kElement = ValueIdAt(7);
constexpr int kCornerSize = ValueIdAt(97);
constexpr int kRoughFeed = ValueIdAt(107);

constexpr LineField Number(int column, int width, std::string_view focus, int hint = 0, std::string_view arg = {}) {
  return EditField(ValueIdAt(column), HeadingIdAt(column), column, width, focus).Hint(hint, arg);
}
constexpr LineField Cell(int column, std::string_view focus, std::span<const std::string_view> entries, int hint) {
  return ComboField(ValueIdAt(column), 0, column, 1, focus, entries).Box(20).Hint(hint);
}

// 16 fields with the "x" and "y" cells, 14 without. The hints of 57, 67 and
// 77 follow the element word.
template <std::size_t N>
constexpr std::array<LineField, N> FreeFields(int hint37, int hint47) {
  constexpr bool kCells = N == 16;
  static_assert(N == 14 || N == 16);
  std::array<LineField, N> fields{};
  std::size_t n = 0;
  fields[n++] = ComboField(kElement, HeadingIdAt(7), 7, 9, "Wert1", kElementWords).Hint(1535);
  fields[n++] = Number(17, 10, "Wert2", 1631);
  fields[n++] = Number(27, 9, "Wert3", 1632);
  if (kCells) fields[n++] = Cell(36, "Wert4", kEmptyOrX, 1633);
  fields[n++] = Number(37, 9, "Wert5", hint37);
  if (kCells) fields[n++] = Cell(46, "Wert6", kEmptyOrY, 1634);
  fields[n++] = Number(47, 9, "Wert7", hint47);
  fields[n++] = Number(57, 9, "Wert8");
  fields[n++] = Number(67, 9, "Wert9");
  fields[n++] = Number(77, 9, "Wert10");
  fields[n++] = ComboField(ValueIdAt(87), HeadingIdAt(87), 87, 9, "Wert11", kPositions).Hint(1641);
  fields[n++] = Cell(96, "Wert12", kCornerKinds, 1553);
  fields[n++] = Number(97, 9, "Wert13", 1554, " ");
  fields[n++] = Number(107, 9, "Wert14", 1560);
  fields[n++] = Cell(116, "Wert15", kEmptyOrV, 1642);
  fields[n++] = Number(117, 9, "Wert16", 1562);
  return fields;
}

// The line's angle or the arc's radius at 57; at 67 and 77 a vector or the
// arc's centre, named by plane.
constexpr std::array<WordHint, 9> ElementHints(int line67, int arc67, int line77, int arc77) {
  return {{{ValueIdAt(57), "LINIE", 1636},
           {ValueIdAt(57), "RECHTS", 1550},
           {ValueIdAt(57), "LINKS", 1550},
           {ValueIdAt(67), "LINIE", line67},
           {ValueIdAt(67), "RECHTS", arc67},
           {ValueIdAt(67), "LINKS", arc67},
           {ValueIdAt(77), "LINIE", line77},
           {ValueIdAt(77), "RECHTS", arc77},
           {ValueIdAt(77), "LINKS", arc77}}};
}

// The tab order: the fields, the check box, OK, Cancel; `afterCancel` (a
// field's id, 0 for none) moved to the end.
template <std::size_t N>
constexpr std::array<int, N + 3> FreeTabOrder(const std::array<LineField, N>& fields, int checkId, int afterCancel) {
  std::array<int, N + 3> order{};
  std::size_t n = 0;
  for (const LineField& field : fields)
    if (field.valueId != afterCancel) order[n++] = field.valueId;
  order[n++] = checkId;
  order[n++] = ui::IDOK;
  order[n++] = ui::IDCANCEL;
  if (afterCancel != 0) order[n++] = afterCancel;
  return order;
}

constexpr auto kZcFields = FreeFields<14>(1536, 1635);
constexpr auto kXcFields = FreeFields<16>(1643, 1644);
constexpr auto kZyFields = FreeFields<14>(1536, 1538);
constexpr auto kXyFields = FreeFields<16>(1643, 1644);
constexpr auto kSlashYFields = FreeFields<14>(1537, 1538);

constexpr auto kZcHints = ElementHints(1637, 1638, 1639, 1640);
constexpr auto kXcHints = ElementHints(1556, 1546, 1557, 1548);
constexpr auto kZyHints = ElementHints(1637, 1638, 1557, 1548);
constexpr auto kSlashYHints = kZyHints;

constexpr int kZcCheck = 25423, kXcCheck = 4192, kZyCheck = 4162, kXyCheck = 4222, kSlashYCheck = 24263;

// The "Startpunkt" check box, under the combo box at 116.
constexpr std::array<ui::ControlTemplate, 1> CheckBox(int id, int x) {
  return {{{id, ui::ControlKind::CheckBox, x, 50, 50, 10, "Startpunkt"}}};
}
constexpr auto kZcCheckBox = CheckBox(kZcCheck, 590);
constexpr auto kXcCheckBox = CheckBox(kXcCheck, 640);
constexpr auto kZyCheckBox = CheckBox(kZyCheck, 590);
constexpr auto kXyCheckBox = CheckBox(kXyCheck, 640);
constexpr auto kSlashYCheckBox = CheckBox(kSlashYCheck, 590);

constexpr auto kZcTabOrder = FreeTabOrder(kZcFields, kZcCheck, 0);
constexpr auto kXcTabOrder = FreeTabOrder(kXcFields, kXcCheck, 0);
constexpr auto kZyTabOrder = FreeTabOrder(kZyFields, kZyCheck, 0);
constexpr auto kXyTabOrder = FreeTabOrder(kXyFields, kXyCheck, 0);
constexpr auto kSlashYTabOrder = FreeTabOrder(kSlashYFields, kSlashYCheck, kRoughFeed);

// The element word and the "x" and "y" cells stay usable whatever they hold.
constexpr int kUsable[] = {kElement};
constexpr int kUsableWithCells[] = {kElement, ValueIdAt(36), ValueIdAt(46)};
// The plane's unused correction value.
constexpr int kBlocked17[] = {ValueIdAt(17)};
constexpr int kBlocked27[] = {ValueIdAt(27)};
constexpr Corner kCorner[] = {{ValueIdAt(96), kCornerSize}};

constexpr FigureRules FreeRules(std::string_view plane, std::span<const int> usable, std::span<const int> blocked,
                                std::span<const WordHint> hints, int checkId) {
  return {.planeWord = plane, .shapeId = kElement, .neverDisabled = usable, .blocked = blocked, .wordHints = hints,
          .corners = kCorner, .startPointId = checkId};
}
constexpr FigureRules kZcRules = FreeRules("ZC", kUsable, kBlocked17, kZcHints, kZcCheck);
constexpr FigureRules kXcRules = FreeRules("XC", kUsableWithCells, kBlocked27, kXcHints, kXcCheck);
constexpr FigureRules kZyRules = FreeRules("ZY", kUsable, kBlocked17, kZyHints, kZyCheck);
constexpr FigureRules kXyRules = FreeRules("XY", kUsableWithCells, kBlocked27, kXcHints, kXyCheck);
constexpr FigureRules kSlashYRules = FreeRules("/Y", kUsable, {}, kSlashYHints, kSlashYCheck);

// Column 0 and the corner rule rewrite lines that are not well formed.
constexpr LineDialogSpec FreeSpec(std::string_view className, int idd, std::string_view caption, int cx,
                                  std::span<const LineField> fields, std::span<const ui::ControlTemplate> checkBox,
                                  std::span<const int> tabOrder) {
  return {.className = className, .idd = idd, .captionId = 1592, .resourceCaption = caption, .cx = cx, .cy = 70,
          .fields = fields, .keyFilter = KeyFilterForm::Numeric, .hintBoxId = kFigureHintBox, .hintBoxWidth = 160,
          .extraControls = checkBox, .tabOrder = tabOrder, .normalizesLines = true};
}

}  // namespace

// Its element word stands one column further right than in the other
// planes; all five read it from column 7.
class DLG_BelZCFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      FreeSpec("DLG_BelZCFrm", 11316, "Beliebig ZC FRM Sequenz", 675, kZcFields, kZcCheckBox, kZcTabOrder);
  DLG_BelZCFrm() : FigureDialog(kSpec, kZcRules) {}

 private:
  void OnOKAdditions() override {
    FigureDialog::OnOKAdditions();
    platform::WriteField(m_dataLine, 7, 9, "");
    platform::OverwriteField(m_dataLine, 8, std::string_view(Value(kElement)).substr(0, 8));
  }
};

class DLG_BelXCFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      FreeSpec("DLG_BelXCFrm", 11318, "Beliebig XC FRM Sequenz", 725, kXcFields, kXcCheckBox, kXcTabOrder);
  DLG_BelXCFrm() : FigureDialog(kSpec, kXcRules) {}
};

class DLG_BelZYFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      FreeSpec("DLG_BelZYFrm", 11317, "Beliebig ZY FRM Sequenz", 675, kZyFields, kZyCheckBox, kZyTabOrder);
  DLG_BelZYFrm() : FigureDialog(kSpec, kZyRules) {}
};

class DLG_BelXYFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      FreeSpec("DLG_BelXYFrm", 11319, "Beliebig XY FRM Sequenz", 725, kXyFields, kXyCheckBox, kXyTabOrder);
  DLG_BelXYFrm() : FigureDialog(kSpec, kXyRules) {}
};

// The rough feed at 107 comes after Cancel in its tab order.
class DLG_Bel_YFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec = FreeSpec("DLG_Bel_YFrm", 11331, "Beliebig /Y FRM Sequenz", 675,
                                                   kSlashYFields, kSlashYCheckBox, kSlashYTabOrder);
  DLG_Bel_YFrm() : FigureDialog(kSpec, kSlashYRules) {}
};

namespace {
LineDialogRegistration<DLG_BelZCFrm> zcRegistration;
LineDialogRegistration<DLG_BelXCFrm> xcRegistration;
LineDialogRegistration<DLG_BelZYFrm> zyRegistration;
LineDialogRegistration<DLG_BelXYFrm> xyRegistration;
LineDialogRegistration<DLG_Bel_YFrm> slashYRegistration;
}  // namespace

}  // namespace editor
