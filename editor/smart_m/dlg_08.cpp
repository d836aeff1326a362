// Measurement unit (its probe from the tool list) and measurement sequence
// (the measuring type decides which cells the line uses).
#include <array>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "editor/smart_m/tool_list_unit.h"
#include "editor/smart_m/ok_first.h"
#include "ui/dialog_template.h"
#include "ui/windows_codes.h"

namespace editor::smart_m {
namespace {

constexpr int kTool = 21806, kNominal = 21807, kSuffix = 21808, kCell5 = 21809, kCell6 = 21810;
constexpr int kEmptied[] = {kCell5, kCell6};
constexpr ToolCells kToolCells{kTool, kNominal, kSuffix, kEmptied};

constexpr LineField kUnitFields[] = {
    NameField(21805, 21800, 6, 9),
    ReadOnlyField(kTool, 21801, 15, 16),
    EditField(kNominal, 21802, 31, 9, "Wert3").Label(31, 10),
    EditField(kSuffix, 0, 40, 1, "Wert4").Box(20),
    EditField(kCell5, 21803, 41, 10, "Wert5").Box(20),
    ComboField(kCell6, 21804, 51, 10, "Wert6", kZeroOne),
};
constexpr ui::ControlTemplate kToolListRow[] = {
    {-1, ui::ControlKind::Static, 17, 47, 45, 8, "WKZ-Liste"},
    {kToolListId, ui::ControlKind::ComboBox, 65, 45, 145, 60, "", ui::style::kSort},
};

constexpr int kType = 21820;
constexpr int kTypeIds[] = {16060, 16061, 16062, 16063, 16064, 16065, 16066, 16067, 16068, 16069, 16070};
// "FLA-X", "FLA-Y", "FLA-Z", "ECKXYth": the types that use no diameter and feed distance.
constexpr int kSurfaceTypeIds[] = {16060, 16061, 16062, 16069};
std::array<std::string_view, std::size(kTypeIds)> g_types;

constexpr LineField kSequenceFields[] = {
    ComboField(kType, 21811, 6, 21, "Wert1", g_types).Hint(1494),
    EditField(21821, 21812, 27, 10, "Wert2").Hint(1485),
    EditField(21822, 21813, 37, 10, "Wert3").Hint(1486),
    EditField(21823, 21814, 47, 10, "Wert4").Hint(1488),
    EditField(21824, 21815, 57, 10, "Wert5").Hint(1495),
    EditField(21825, 21816, 67, 10, "Wert6").Hint(1496),
    EditField(21826, 21817, 77, 10, "Wert7").Hint(1497),
    EditField(21827, 21818, 87, 10, "Wert8").Hint(1498),
    EditField(21828, 21819, 97, 10, "Wert9").Hint(1499),
};
// Cells 2 to 9 after a type is chosen.
constexpr int kTypeCells[] = {21821, 21822, 21823, 21824, 21825, 21826, 21827, 21828};
constexpr std::string_view kSurfacePreset[] = {"", "", "", "", "", "", "*", "*"};
constexpr std::string_view kOtherPreset[] = {"", "", "", "", "", "*", "", ""};

}  // namespace

class DLG_08Ein : public ToolListUnit {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_08Ein",
      .idd = 11043,
      .captionId = 1412,
      .resourceCaption = "MMS",
      .cx = 275,
      .cy = 85,
      .fields = kUnitFields,
      .keyFilter = KeyFilterForm::Numeric,
      .extraControls = kToolListRow,
      .tabOrder = kOkFirst,
      .layout = {.buttonY = 65, .okX = 85, .cancelX = 140},
  };
  DLG_08Ein() : ToolListUnit(kSpec, kToolCells) {}
};

class DLG_08Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_08Seq",
      .idd = 11044,
      .captionId = 1413,
      .resourceCaption = "MMS Sequenz",
      .cx = 475,
      .cy = 70,
      .fields = kSequenceFields,
      .keyFilter = KeyFilterForm::Numeric,
      .hintBoxId = 21829,
      .hintBoxWidth = 165,
      .tabOrder = kOkFirst,
      .layout = {.hintY = 51, .okX = 185, .cancelX = 240},
  };
  DLG_08Seq() : LineDialog(kSpec) {
    for (std::size_t i = 0; i < g_types.size(); ++i) g_types[i] = Text2(kTypeIds[i]);
    FieldRule(kType, ui::Notify::SelChange, &DLG_08Seq::OnSelchangeType);
  }

 private:
  // Values typed before the choice give way to the type's presets.
  void OnSelchangeType() {
    TakeAll();
    OnSelchangeChoice(kType);
    bool surface = false;
    for (int id : kSurfaceTypeIds) surface = surface || Value(kType) == Text2(id);
    SetValues(kTypeCells, surface ? kSurfacePreset : kOtherPreset);
    ShowAll();
    EnableFields();
  }
};

namespace {
LineDialogRegistration<DLG_08Ein> unitRegistration;
LineDialogRegistration<DLG_08Seq> sequenceRegistration;
}  // namespace

}  // namespace editor::smart_m
