// The field tables of the line, chamfer and face milling unit dialogs: the
// unit name (shown, never written), the plane combo box at column 17 and the
// choice lists. Their dialog class is PlaneUnitDialog (plane_unit.h), as for
// the point-machining units; the milling plane list has no "/C".
//
// A class is a layout (the kind of field at each column) and its control ids;
// widths, focus names and the form size follow from the layout:
//
//   constexpr MillingColumn kFlat[] = {{6, MillingInput::Name}, {17, MillingInput::Plane}, ...};
//   constexpr auto kFields60 = MillingFields(kFlat, {{3831, 3830}, {3833, 3832}, ...});
//   class DLG_60Ein : public PlaneUnitDialog {
//    public:
//     static constexpr LineDialogSpec kSpec = MillingSpec("DLG_60Ein", 11209, 1437, "Flach", kFields60);
//     DLG_60Ein() : PlaneUnitDialog(kSpec) {}
//   };
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"
#include "editor/matrix_i/plane_unit.h"

namespace editor {

inline constexpr std::string_view kMillingPlanes[] = {"ZC", "XC", "XCi", "ZY", "XY", "XYi", "/Y"};
inline constexpr std::string_view kOpenClosed[] = {"OFFEN", "GESCHL"};

enum class MillingInput {
  Name,        // the unit name: disabled, never written
  Plane,       // the plane combo box, the only whole-number field
  Decimal,     // an edit box
  OneToNine,   // a choice combo box "1" to "9"
  OpenClosed,  // a choice combo box "OFFEN", "GESCHL"
};

struct MillingColumn {
  int column;
  MillingInput input;
};

struct MillingIds {
  int value;
  int label;
};

namespace milling_detail {
inline constexpr std::string_view kFocusNames[] = {"",      "Wert1",  "Wert2",  "Wert3",  "Wert4",
                                                   "Wert5", "Wert6",  "Wert7",  "Wert8",  "Wert9",
                                                   "Wert10", "Wert11", "Wert12", "Wert13", "Wert14"};
}

// The field table of a class. Layout and ids must have the same length; the
// plane field is 7 wide, a field at 124 ends the line at 7 columns, every
// other is 10. Focus names count the shown fields, the unit name as 1.
template <std::size_t N>
constexpr std::array<LineField, N> MillingFields(const MillingColumn (&layout)[N], const MillingIds (&ids)[N]) {
  static_assert(N + 1 < std::size(milling_detail::kFocusNames));
  std::array<LineField, N> fields{};
  for (std::size_t i = 0; i < N; ++i) {
    int column = layout[i].column;
    int width = column == kPlaneColumn || column == 124 ? 7 : 10;
    std::string_view focus = milling_detail::kFocusNames[i + 1];
    int value = ids[i].value, label = ids[i].label;
    switch (layout[i].input) {
      case MillingInput::Name: fields[i] = NameField(value, label, column, width); break;
      case MillingInput::Plane: fields[i] = ComboField(value, label, column, width, focus, kMillingPlanes).Whole(); break;
      case MillingInput::Decimal: fields[i] = EditField(value, label, column, width, focus); break;
      case MillingInput::OneToNine: fields[i] = ComboField(value, label, column, width, focus, kOneToNine); break;
      case MillingInput::OpenClosed: fields[i] = ComboField(value, label, column, width, focus, kOpenClosed); break;
    }
  }
  return fields;
}

// A form 50 units per field plus 25 wide.
constexpr LineDialogSpec MillingSpec(std::string_view className, int idd, int captionId, std::string_view resourceCaption,
                                     std::span<const LineField> fields) {
  return PlaneUnitSpec(className, idd, captionId, resourceCaption, 50 * static_cast<int>(fields.size()) + 25, fields);
}

// The line and chamfer units whose classes take their field table: the
// 640MT Pro editor builds them with its own.
#define ORV_MILLING_UNIT(NAME)                                                \
  class NAME : public PlaneUnitDialog {                                       \
   public:                                                                    \
    static const LineDialogSpec kSpec; /* the Matrix I editor's */            \
    explicit NAME(const LineDialogSpec& spec = kSpec) : PlaneUnitDialog(spec) {} \
  };
ORV_MILLING_UNIT(DLG_40Ein)
ORV_MILLING_UNIT(DLG_41Ein)
ORV_MILLING_UNIT(DLG_42Ein)
ORV_MILLING_UNIT(DLG_43Ein)
ORV_MILLING_UNIT(DLG_44Ein)
ORV_MILLING_UNIT(DLG_50Ein)
ORV_MILLING_UNIT(DLG_51Ein)
#undef ORV_MILLING_UNIT

}  // namespace editor
