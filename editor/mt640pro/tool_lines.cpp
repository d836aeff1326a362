// Tool lines: the Matrix I classes with this control's tables. Its tool lines
// have no priority (30 to 34) and no third M code (127 to 130); the dialogs
// leave those columns as they are.
#include <algorithm>
#include <iterator>

#include "editor/core/editor_state.h"
#include "editor/core/field_deltas.h"
#include "editor/core/line_dialog_variant.h"
#include "editor/matrix_i/dlg_lin_wkz.h"
#include "editor/matrix_i/dlg_pkt_wkz.h"
#include "editor/matrix_i/turning_tool.h"

namespace editor::mt640pro {
namespace {

// A milling tool line's fields: no tool side either. The choice lists select
// the first entry that begins with the value, whatever the case; the cutting
// data boxes are 45 wide.
template <std::size_t M, std::size_t N>
constexpr std::array<LineField, M> MillingToolFields(const LineField (&matrixI)[N]) {
  auto fields = WithoutColumns<M>(matrixI, {15, 30, 127});
  for (LineField& field : fields) {
    field.exactChoice = false;
    if (field.column == 107 || field.column == 113) field.boxWidth = 0;
  }
  return fields;
}

// The heading above the tool name runs on to the end of the title line.
constexpr auto kTurningFields = [] {
  auto fields = WithoutColumns<14>(turning_tool::kFields, {30, 127});
  fields[0] = fields[0].Label(6, 125);
  return fields;
}();
constexpr ui::ControlTemplate kTurningControls[] = {
    kToolListRow[0], kToolListRow[1], turning_tool::PassGroup(478, 125), turning_tool::Roughing(483, 55),
    turning_tool::Finishing(540, 60),
};
constexpr LineDialogSpec kTurning{
    .className = "DLG_DreWkz",
    .idd = 3029,
    .captionId = 1589,
    .resourceCaption = "Drehen WKZ Sequenz",
    .cx = 615,
    .cy = 85,
    .fields = kTurningFields,
    .hintBoxId = 3353,
    .hintBoxWidth = 190,
    .extraControls = kTurningControls,
    .tabOrder = turning_tool::kTabOrder,
    .layout = {.buttonY = 65, .hintY = 65, .okX = 280, .cancelX = 335},
    .normalizesLines = true,  // the mark
};

// The three milling tool line forms: 600 wide, the hint box at the lower left.
constexpr LineDialogSpec MillingToolSpec(std::string_view className, int idd, int captionId,
                                         std::string_view resourceCaption, std::span<const LineField> fields,
                                         int hintBoxId, std::span<const ui::ControlTemplate> extraControls, int okX,
                                         bool passMark) {
  return {.className = className,
          .idd = idd,
          .captionId = captionId,
          .resourceCaption = resourceCaption,
          .cx = 600,
          .cy = 85,
          .fields = fields,
          .hintBoxId = hintBoxId,
          .hintBoxWidth = 190,
          .extraControls = extraControls,
          .layout = {.buttonY = 65, .hintY = 65, .okX = okX, .cancelX = okX + 55},
          .normalizesLines = passMark};  // a blank mark becomes "R"
}

constexpr auto kPointFields = MillingToolFields<13>(point_tool::kFields);
constexpr LineDialogSpec kPoint = MillingToolSpec("DLG_PktWkz", 3048, 1444, "Punkt WKZ Sequenz", kPointFields,
                                                  point_tool::kHintBox, kToolListRow, 292, false);

constexpr auto kLineFields = MillingToolFields<13>(line_tool::kFields);
constexpr ui::ControlTemplate kLineControls[] = {
    kToolListRow[0], kToolListRow[1], PassGroupBox(), RoughingButton(24430), FinishingButton(24431),
};
constexpr LineDialogSpec kLine =
    MillingToolSpec("DLG_LinWkz", 11216, 1445, "Linie WKZ Sequenz", kLineFields, 24429, kLineControls, 292, true);

// The face tool line: the line tool line's fields with other ids.
constexpr auto kFaceFields =
    WithIds(kLineFields, {{24195, 24194}, {24197, 24196}, {24198, 0}, {24200, 24199}, {24202, 24201},
                          {24204, 24203}, {24206, 24205}, {24208, 24207}, {24210, 24209}, {24212, 24211},
                          {24214, 24213}, {24216, 24215}, {24218, 24217}});
constexpr ui::ControlTemplate kFaceControls[] = {
    kToolListRow[0], kToolListRow[1], PassGroupBox(), RoughingButton(24219), FinishingButton(24220),
};
constexpr LineDialogSpec kFace =
    MillingToolSpec("DLG_FlaWkz", 11329, 1446, "Flaechen WKZ Sequenz", kFaceFields, 24221, kFaceControls, 248, true);

constexpr std::string_view kFlatMethods[] = {"BEI-X", "BEI-Y", "EIN-X", "EIN-Y", "X-KURZ", "Y-KURZ", "XB-AS", "YB-AS"};
constexpr std::string_view kFaceMethods[] = {"BEI-X", "BEI-Y", "EIN-X", "EIN-Y"};
// The units whose new tools leave the method to the user.
constexpr std::string_view kOwnMethodUnits[] = {"60Wkz", "61Wkz", "63Wkz"};

}  // namespace

// The face tool line is the line tool line with the face units' method lists
// and the defaults of a new face tool.
class DLG_FlaWkz : public DLG_LinWkz {
 public:
  explicit DLG_FlaWkz(const LineDialogSpec& spec) : DLG_LinWkz(spec) {}

 protected:
  void FillCombos() override {
    DLG_LinWkz::FillCombos();
    std::span<const std::string_view> methods = g_unitToolKey == "60Wkz"   ? kFlatMethods
                                                : g_unitToolKey == "61Wkz" ? kFaceMethods
                                                                           : std::span<const std::string_view>();
    if (methods.empty()) return;
    int method = FieldAt(Spec(), 59);
    ui::ComboBox combo(this, method);
    combo.ResetContent();
    for (std::string_view entry : methods) combo.AddString(entry);
    SelectByValue(method, Value(method));
  }

  // A chamfer or centre drill tool uses neither plunge.
  void PresetNewTool() override {
    bool ownMethod = std::find(std::begin(kOwnMethodUnits), std::end(kOwnMethodUnits), g_unitToolKey) !=
                     std::end(kOwnMethodUnits);
    bool noPlunge = ToolName() == "KRS.FRA" || ToolName() == "ZE.BOH.";
    ClearCutData();
    SetAt(35, "?");
    SetAt(47, "?");
    SetAt(59, ownMethod ? "" : "*");
    SetAt(71, g_unitToolKey == "60Wkz" ? "*" : "");
    SetAt(83, noPlunge ? "*" : NewToolPlunge());
    SetAt(95, noPlunge ? "*" : "");
  }
};

namespace {
LineDialogVariant<DLG_DreWkz> turningRegistration(kTurning);
LineDialogVariant<DLG_PktWkz> pointRegistration(kPoint);
LineDialogVariant<DLG_LinWkz> lineRegistration(kLine);
LineDialogVariant<DLG_FlaWkz> faceRegistration(kFace);
}  // namespace

}  // namespace editor::mt640pro
