// Free-contour figure lines of the milling units, one class per plane: one
// contour element per line, a straight line ("LINIE") or an arc ("RECHTS",
// "LINKS"), with a corner, feeds and the start-point mark in column 0. The
// XC and XY lines carry "x" and "y" cells before the coordinates. The
// classes take their field table and rules: the 640MT Pro editor builds them
// with its own.
#pragma once
#include <array>
#include <cstddef>

#include "editor/matrix_i/figure_dialog.h"
#include "platform/columns.h"
#include "ui/windows_codes.h"

namespace editor {

namespace free_figure {
inline constexpr std::string_view kElementWords[] = {"LINIE", "RECHTS", "LINKS"};
inline constexpr std::string_view kPositions[] = {"", "LI", "RE", "UN", "OB"};
inline constexpr std::string_view kEmptyOrV[] = {"", "v"};

// The control ids of a form, one per field (heading ids: 0 for a field
// without a heading; value ids: 0 for a field the form does not have).
struct Ids {
  int element, zKor, rKor, xMark, first, yMark, second, rth, i, j, position, cornerKind, corner, roughFeed, roughness,
      finishFeed;
};

// The fields in column order: the "x" and "y" cells only with their ids, the
// rough feed at 107 only with its id; without it the roughness mark and the
// finishing feed stand at 106 and 107, else at 116 and 117.
template <std::size_t N>
constexpr std::array<LineField, N> Fields(const Ids& values, const Ids& headings, int hint37, int hint47) {
  std::array<LineField, N> fields{};
  std::size_t n = 0;
  auto number = [&](int value, int heading, int column, int width, std::string_view focus, int hint = 0,
                    std::string_view arg = {}) {
    fields[n++] = EditField(value, heading, column, width, focus).Hint(hint, arg);
  };
  auto cell = [&](int value, int column, std::string_view focus, std::span<const std::string_view> entries, int hint) {
    fields[n++] = ComboField(value, 0, column, 1, focus, entries).Box(20).Hint(hint);
  };
  int late = values.roughFeed != 0 ? 116 : 106;
  fields[n++] = ComboField(values.element, headings.element, 7, 9, "Wert1", kElementWords).Hint(1535);
  number(values.zKor, headings.zKor, 17, 10, "Wert2", 1631);
  number(values.rKor, headings.rKor, 27, 9, "Wert3", 1632);
  if (values.xMark != 0) cell(values.xMark, 36, "Wert4", kEmptyOrX, 1633);
  number(values.first, headings.first, 37, 9, "Wert5", hint37);
  if (values.yMark != 0) cell(values.yMark, 46, "Wert6", kEmptyOrY, 1634);
  number(values.second, headings.second, 47, 9, "Wert7", hint47);
  number(values.rth, headings.rth, 57, 9, "Wert8");
  number(values.i, headings.i, 67, 9, "Wert9");
  number(values.j, headings.j, 77, 9, "Wert10");
  fields[n++] = ComboField(values.position, headings.position, 87, 9, "Wert11", kPositions).Hint(1641);
  cell(values.cornerKind, 96, "Wert12", kCornerKinds, 1553);
  number(values.corner, headings.corner, 97, 9, "Wert13", 1554, " ");
  if (values.roughFeed != 0) number(values.roughFeed, headings.roughFeed, 107, 9, "Wert14", 1560);
  cell(values.roughness, late, "Wert15", kEmptyOrV, 1642);
  number(values.finishFeed, headings.finishFeed, late + 1, 9, "Wert16", 1562);
  if (n != N) throw "the field count does not match the ids";  // a compile-time error
  return fields;
}

// The line's angle or the arc's radius at 57; at 67 and 77 a vector or the
// arc's centre, named by plane.
constexpr std::array<WordHint, 9> ElementHints(const Ids& ids, int line67, int arc67, int line77, int arc77) {
  return {{{ids.rth, "LINIE", 1636},
           {ids.rth, "RECHTS", 1550},
           {ids.rth, "LINKS", 1550},
           {ids.i, "LINIE", line67},
           {ids.i, "RECHTS", arc67},
           {ids.i, "LINKS", arc67},
           {ids.j, "LINIE", line77},
           {ids.j, "RECHTS", arc77},
           {ids.j, "LINKS", arc77}}};
}

// The tab order: the fields, the check box, OK, Cancel; `afterCancel` (a
// field's id, 0 for none) moved to the end.
template <std::size_t N>
constexpr std::array<int, N + 3> TabOrder(const std::array<LineField, N>& fields, int checkId, int afterCancel) {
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

// The "Startpunkt" check box.
constexpr std::array<ui::ControlTemplate, 1> CheckBox(int id, int x, int width = 50, int height = 10) {
  return {{{id, ui::ControlKind::CheckBox, x, 50, width, height, "Startpunkt"}}};
}

constexpr FigureRules Rules(std::string_view plane, int element, std::span<const int> usable,
                            std::span<const int> blocked, std::span<const WordHint> hints,
                            std::span<const Corner> corner, int checkId) {
  return {.planeWord = plane, .shapeId = element, .neverDisabled = usable, .blocked = blocked, .wordHints = hints,
          .corners = corner, .startPointId = checkId};
}
}  // namespace free_figure

// Its element word stands one column further right than in the other
// planes; all five read it from column 7.
ORV_FIGURE_CLASS(DLG_BelZCFrm, protected : void OnOKAdditions() override {
  FigureDialog::OnOKAdditions();
  platform::WriteField(m_dataLine, 7, 9, "");
  platform::OverwriteField(m_dataLine, 8, std::string_view(Value(ShapeId())).substr(0, 8));
})
ORV_FIGURE_CLASS(DLG_BelXCFrm, )
ORV_FIGURE_CLASS(DLG_BelZYFrm, )
ORV_FIGURE_CLASS(DLG_BelXYFrm, )
ORV_FIGURE_CLASS(DLG_Bel_YFrm, )

}  // namespace editor
