// Turning sequence lines 50 to 56: the shape lines of the turning units, on
// the Matrix I shape cells with this control's key kinds (the corner and
// feed types take whole-number keys, the corners and the feed no sign), and
// the G-code lines of the manual program unit, the 640MT Pro dialog with
// this control's ids.
#include "editor/matrix_i/turning_shapes.h"
#include "editor/mt640pro/program_dialogs.h"
#include "editor/t_plus/dialogs/t_plus_dialog.h"

namespace editor::t_plus {
namespace {

using namespace turning_shape;

// The element word at 8 is three columns wide here.
constexpr LineField kBarShape[] = {
    Element(kElement, 3355, 3).Whole(),
    StartCornerType(3357).Whole(),
    StartCorner(3358, 3360).Unsigned(),
    StartX(kStartX, 3361),
    StartZ(kStartZ, 3362),
    EndX(kEndX, 3363),
    EndZ(kEndZ, 3379),
    EndCornerType(3368).Whole(),
    EndCorner(3372, 3370).Unsigned(),
    At77(kRadius, 3371, 1625).Unsigned(),
    CtrStart(kCtrStart),
    FeedType(kFeedType).Whole(),
    Feed(kFeed, 3375).Unsigned(),
    CtrEnd(kCtrEnd),
};

constexpr LineField kChamferShape[] = {
    StartX(6156, 6155),
    StartZ(6158, 6157),
    EndX(6160, 6159),
    EndZ(6162, 6161),
    EndCornerType(6163).Whole(),
    EndCorner(6165, 6164).Unsigned(),
    FeedType(6166).Whole(),
    Feed(6168, 6167).Unsigned(),
};

constexpr LineField kCutShape[] = {
    StartX(6188, 6187), StartZ(6191, 6190), EndX(6193, 6192), EndZ(6195, 6194), FeedType(6196).Whole(),
    Feed(6198, 6197).Unsigned(),
};

constexpr LineField kThreadShape[] = {StartX(6224, 6223), StartZ(6227, 6226), EndX(6229, 6228), EndZ(6231, 6230)};

constexpr LineField kGrooveShape[] = {
    StartCornerType(6256).Whole(),
    StartCorner(6258, 6257).Unsigned(),
    StartX(6261, 6260),
    StartZ(6263, 6262),
    EndX(6265, 6264),
    EndZ(6267, 6266),
    EndCornerType(6268).Whole(),
    EndCorner(6270, 6269).Unsigned(),
    At77(6272, 6271, 1630).Unsigned(),
    FeedType(6273).Whole(),
    Feed(6275, 6274).Unsigned(),
};

constexpr LineField kDrillShape[] = {StartZ(6297, 6296), EndZ(6299, 6298)};

constexpr std::string_view kXZ[] = {"", "X", "Z"};
constexpr mt640pro::SequenceIds kManualIds{
    .gCode = 3071,
    .gLabel = 3061,
    .values = {3073, 3079, 3074, 3075, 3086, 3076, 3077, 3089, 3078, 3080, 3081, 3082, 3083, 3084, 3085, 3087},
    .labels = {0, 0, 3063, 0, 0, 3064, 0, 0, 3065, 3066, 0, 3067, 0, 3068, 3069, 3070},
};
constexpr auto kManualFields = mt640pro::SequenceFields(kManualIds, {kXZ, kXZ, kXZ});

}  // namespace

class DLG_50Seq : public DLG_30Frm {
 public:
  static constexpr LineDialogSpec kSpec = [] {
    LineDialogSpec spec = SequenceSpec("DLG_50Seq", 3030, 1576, "Welle / Kopie FRM Sequenz", kBarShape, 3369, 175);
    spec.tabOrder = kWelleTabOrder;
    spec.normalizesLines = true;  // a CTR element has no feed type
    return spec;
  }();
  DLG_50Seq() : DLG_30Frm(kSpec) {}
};

// The chamfer and cut shapes fill their lists as the Matrix I editor's do:
// the engine's class.
class DLG_51Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      SequenceSpec("DLG_51Seq", 11013, 1579, "Fase FRM Sequenz", kChamferShape, 6169, 175);
  DLG_51Seq() : LineDialog(kSpec) {}
};

class DLG_52Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      SequenceSpec("DLG_52Seq", 11015, 1581, "Schnitt FRM Sequenz", kCutShape, 6189, 175);
  DLG_52Seq() : LineDialog(kSpec) {}
};

class DLG_53Seq : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = SequenceSpec("DLG_53Seq", 11017, 1583, "Gewinde FRM Sequenz", kThreadShape, 6225, 175);
  DLG_53Seq() : TPlusDialog(kSpec) {}
};

class DLG_54Seq : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = SequenceSpec("DLG_54Seq", 11019, 1585, "Einstich FRM Sequenz", kGrooveShape, 6259, 175);
  DLG_54Seq() : TPlusDialog(kSpec) {}
};

class DLG_55Seq : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = SequenceSpec("DLG_55Seq", 11021, 1587, "T.Bohren FRM Sequenz", kDrillShape, 6300, 175);
  DLG_55Seq() : TPlusDialog(kSpec) {}
};

class DLG_56Seq : public mt640pro::GCodeSequenceDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_56Seq",
      .idd = 3007,
      .captionId = 1601,
      .resourceCaption = "MNL Sequenz",
      .cx = FormWidth(kManualFields, 190),
      .cy = 70,
      .fields = kManualFields,
      .hintBoxId = 3088,
      .hintBoxWidth = 190,
  };
  DLG_56Seq() : GCodeSequenceDialog(kSpec, kManualIds) {}
};

namespace {
LineDialogRegistration<DLG_50Seq> barRegistration;
LineDialogRegistration<DLG_51Seq> chamferRegistration;
LineDialogRegistration<DLG_52Seq> cutRegistration;
LineDialogRegistration<DLG_53Seq> threadRegistration;
LineDialogRegistration<DLG_54Seq> grooveRegistration;
LineDialogRegistration<DLG_55Seq> drillRegistration;
LineDialogRegistration<DLG_56Seq> manualRegistration;
}  // namespace

}  // namespace editor::t_plus
