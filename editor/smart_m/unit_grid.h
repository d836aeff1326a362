// The unit grid dialogs: the point-machining, line, chamfer and face milling
// units edit a unit line whose fields lie on one column scheme, a name at 6
// (11 wide) and fields of 10 columns at 17, 27 and so on. One dialog class
// shows any of them from a row of a unit table: headings from the title line
// above, values below, every field written back on OK. A unit is a row:
//
//   constexpr GridUnit kUnits[] = {
//       {"DLG_20Ein", 11002, 1416, "BOHREN", 22100, {E, E, E}},
//   };
//   GridUnitRegistration registration(kUnits);
//
// Its form is 25 + 50 (n + 1) wide for n fields; the control ids run from
// the base id: the headings (the name's first), the name, the fields.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "editor/core/line_dialog.h"

namespace editor::smart_m {

enum class GridCell : unsigned char {
  None,        // past the last field
  Edit,        // an edit box
  Digit,       // "1" to "9"
  QuietDigit,  // "1" to "9"; its focus leaves g_focusField as it is
  ZeroOne,     // "0", "1"
  ToolName,    // BOHRER, BOHRST., SCHAFTFR in the loaded language
  OpenClosed,  // OFFEN, GESCHL in the loaded language
  Thread,      // an edit box that opens the thread picker on every focus
  Switch,      // the choice decides which of the switched fields are used
  ZeroOneTwo,  // "0", "1", "2"
};

inline constexpr int kMaxGridFields = 11;
inline constexpr int kGridNameColumn = 6;
inline constexpr int kGridNameWidth = 11;
inline constexpr int kGridFieldWidth = 10;

// Field k (2 to 12) of the grid.
constexpr int GridColumn(int k) { return 17 + kGridFieldWidth * (k - 2); }
constexpr int GridFormWidth(int n) { return 25 + 50 * (n + 1); }

// The fields a switch cell's choice sets: from field `first` on, one value
// each ("*" unused, "" used), by the entry chosen; the row of entry "" is
// every other entry's.
struct SwitchRow {
  std::string_view entry;
  std::array<std::string_view, 6> values;
};
struct SwitchedFields {
  std::span<const std::string_view> choices;
  int first;
  int count;
  std::span<const SwitchRow> rows;
};

struct GridUnit {
  std::string_view className;
  int idd;
  int captionId;
  std::string_view resourceCaption;
  int baseId;
  std::array<GridCell, kMaxGridFields> cells;  // fields 2, 3, ... in column order
  const SwitchedFields* switched = nullptr;
  // Ids that do not run on from the base: the name's and the first field's
  // (0: as from the base), and the headings in column order (empty: as from it).
  int nameId = 0;
  int firstFieldId = 0;
  std::span<const int> headingIds = {};
  // A form of another size than the grid's (0: the grid's), and the buttons' places.
  int cx = 0;
  int okX = -1;
  int cancelX = -1;

  constexpr int FieldCount() const {
    int n = 0;
    while (n < kMaxGridFields && cells[n] != GridCell::None) ++n;
    return n;
  }
  // Heading k: 1 the name's, k >= 2 field k's.
  constexpr int HeadingId(int k) const {
    return headingIds.empty() ? baseId + k - 1 : headingIds[static_cast<std::size_t>(k - 1)];
  }
  constexpr int NameId() const { return nameId != 0 ? nameId : baseId + FieldCount() + 1; }
  constexpr int FieldId(int k) const { return firstFieldId != 0 ? firstFieldId + k - 2 : baseId + FieldCount() + k; }
};

// A unit's dialog once it is registered: its table row and field table.
struct GridForm;

class GridUnitDialog : public LineDialog {
 public:
  explicit GridUnitDialog(const GridForm& form);

 private:
  void OnSetfocusThread(int valueId);
  void OnSelchangeSwitch(int valueId);

  const GridUnit& unit_;
};

// Registers each unit's form and its class under the unit's class name.
void RegisterGridUnits(std::span<const GridUnit> units);

struct GridUnitRegistration {
  explicit GridUnitRegistration(std::span<const GridUnit> units) { RegisterGridUnits(units); }
};

}  // namespace editor::smart_m
