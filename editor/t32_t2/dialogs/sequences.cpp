// Turning shape and machining sequence lines. All use the Matrix I turning
// shape cells at 16 to 85 with this control's fields at 87, 97 and 107; each
// shows a hint for the focused field. The shape line is the Matrix I contour
// element with its own table: its word at 8-10 chooses its cells; the block
// dialog then sets the line's code from that word.
#include "editor/core/line_dialog.h"
#include "editor/core/line_dialog_variant.h"
#include "editor/matrix_i/turning_shapes.h"

namespace editor::t2 {
namespace {

using namespace turning_shape;

constexpr std::string_view kReliefs[] = {" ", "1", "2", "3", "4", "5", "6", "7"};

// Key kinds: the corner types, the surface, relief and M-code fields take
// digits only; the corner sizes and the radius or taper angle no sign.
constexpr LineField StartType(int value) { return StartCornerType(value).Whole(); }
constexpr LineField EndType(int value) { return EndCornerType(value).Whole(); }
constexpr LineField Surface(int value, int label) {
  return EditField(value, label, 87, 10, "Wert11").Whole().Hint(1691);
}
constexpr LineField Relief(int value, int label) {
  return ComboField(value, label, 97, 10, "Wert14", kReliefs).Whole().Hint(1692);
}
constexpr LineField MCode(int value, int label) { return EditField(value, label, 107, 10, "Wert15").Whole().Hint(1526); }

// The Matrix I element's ids; the CTR side words stand on the places of the
// radius and the surface.
constexpr LineField kShapeFields[] = {
    Element(kElement, 3355, 3).Whole().Box(32),
    StartType(3357),
    StartCorner(3358, 3360).Unsigned(),
    StartX(kStartX, 3361),
    StartZ(kStartZ, 3362),
    EndX(kEndX, 3363),
    EndZ(kEndZ, 3379),
    EndType(3368),
    EndCorner(3372, 3370).Unsigned(),
    At77(kRadius, 3371, 1625).Unsigned(),
    ComboField(kCtrStart, 0, 77, 9, "Wert12", kCtrSides).Hint(1628).Hidden().SharesPlace().NotWritten(),
    Surface(kFeed, 3375),
    ComboField(kCtrEnd, 0, 87, 10, "Wert13", kCtrSides).Hint(1629).Hidden().SharesPlace().NotWritten(),
    Relief(kFeedType, 3376),
    MCode(3383, 3382),
};
// The relief at 97 stays shown for a "CTR" element, and column 86 is not
// this line's.
constexpr int kShownUnlessCtr[] = {kRadius, kFeed};

constexpr LineField kChamferFields[] = {
    StartX(16229, 16228), StartZ(16231, 16230), EndX(16233, 16232), EndZ(16244, 16234), EndType(16235),
    EndCorner(16237, 16236).Unsigned(), Surface(16239, 16238), Relief(16241, 16240), MCode(16243, 16242),
};
constexpr LineField kFacingFields[] = {
    StartX(16246, 16245), StartZ(16249, 16248), EndX(16251, 16250),  EndZ(16253, 16252),
    Surface(16255, 16254), Relief(16257, 16256), MCode(16259, 16258),
};
constexpr LineField kThreadFields[] = {StartX(16261, 16260), StartZ(16264, 16263), EndX(16266, 16265),
                                       EndZ(16268, 16267)};
constexpr LineField kGrooveFields[] = {
    StartType(16269),
    StartCorner(16272, 16271).Unsigned(),
    StartX(16274, 16273),
    StartZ(16276, 16275),
    EndX(16278, 16277),
    EndZ(16280, 16279),
    EndType(16281),
    EndCorner(16283, 16282).Unsigned(),
    At77(16291, 16290, 1630).Unsigned(),
    Surface(16285, 16284),
    Relief(16287, 16286),
    MCode(16289, 16288),
};
constexpr LineField kDrillingFields[] = {StartZ(16293, 16292), EndZ(16296, 16295),
                                         MCode(16298, 16297)};

constexpr LineDialogSpec Sequence(std::string_view className, int idd, int captionId, std::string_view resourceCaption,
                                  int cx, std::span<const LineField> fields, int hintBoxId, int hintBoxWidth,
                                  LineLayout layout = {}) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = resourceCaption,
          .cx = cx, .cy = 70, .fields = fields, .hintBoxId = hintBoxId, .hintBoxWidth = hintBoxWidth,
          .layout = layout};
}

}  // namespace

class DLG_10Seq : public DLG_30Frm {
 public:
  static constexpr LineDialogSpec kSpec =
      Sequence("DLG_10Seq", 3030, 1576, "WEL/KOP Sequenz", 575, kShapeFields, 3369, 200, {.defaultBox = 40});
  DLG_10Seq() : DLG_30Frm(kSpec, {.ordinary = kShownUnlessCtr, .blankFeedType = false}) {}

 protected:
  // No unsigned feed here: Wert12 is the CTR start.
  int FilterKeyRule(int key) override { return key; }
};

// The machining sequences are the engine's class on their tables.
namespace {
constexpr LineDialogSpec k13Seq =
    Sequence("DLG_13Seq", 11022, 1579, "FAS Sequenz", 400, kChamferFields, 16227, 120, {.defaultBox = 38});
constexpr LineDialogSpec k14Seq =
    Sequence("DLG_14Seq", 11023, 1581, "SCH Sequenz", 325, kFacingFields, 16247, 90, {.defaultBox = 38});
// The Matrix I thread shape's cells, start and OK under this control's ids.
constexpr LineDialogSpec k15Seq =
    Sequence("DLG_15Seq", 11024, 1583, "GEW Sequenz", 225, kThreadFields, 16262, 90, {.okX = 110});
constexpr LineDialogSpec k17Seq =
    Sequence("DLG_17Seq", 11025, 1585, "EST Sequenz", 525, kGrooveFields, 16270, 190, {.defaultBox = 36});
// The hint stands below the fields, above OK and Cancel.
constexpr LineDialogSpec k18Seq = [] {
  LineDialogSpec spec = Sequence("DLG_18Seq", 11026, 1587, "BOH/GBO Sequenz", 149, kDrillingFields, 16294, 120,
                                 {.buttonY = 65, .hintY = 47, .defaultBox = 38});
  spec.cy = 85;
  return spec;
}();
LineDialogVariant<LineDialog> registration13(k13Seq);
LineDialogVariant<LineDialog> registration14(k14Seq);
LineDialogVariant<LineDialog> registration15(k15Seq);
LineDialogVariant<LineDialog> registration17(k17Seq);
LineDialogVariant<LineDialog> registration18(k18Seq);
LineDialogRegistration<DLG_10Seq> registration10;
}  // namespace

}  // namespace editor::t2
