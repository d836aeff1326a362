// Turning shape lines A800 to AD00 (turning_shapes.h).
#include "editor/matrix_i/turning_shapes.h"

namespace editor {
namespace {

using namespace turning_shape;

constexpr LineDialogSpec Shape(std::string_view className, int idd, int captionId, std::string_view resourceCaption,
                               int cx, std::span<const LineField> fields, int hintBoxId, int hintBoxWidth,
                               LineLayout layout = {}) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = resourceCaption,
          .cx = cx, .cy = 70, .fields = fields, .hintBoxId = hintBoxId, .hintBoxWidth = hintBoxWidth,
          .layout = layout};
}

// The CTR sides are written by the dialog itself, over the cells 77 and 87.
constexpr LineField kWelle[] = {
    Element(kElement, 3355),
    StartCornerType(3357),
    StartCorner(3358, 3360),
    StartX(kStartX, 3361),
    StartZ(kStartZ, 3362),
    EndX(kEndX, 3363),
    EndZ(kEndZ, 3379),
    EndCornerType(3368),
    EndCorner(3372, 3370),
    At77(kRadius, 3371, 1625),
    CtrStart(kCtrStart),
    FeedType(kFeedType),
    Feed(kFeed, 3375),
    CtrEnd(kCtrEnd),
};

constexpr LineField kFase[] = {
    StartX(3382, 3371), StartZ(3383, 3373),    EndX(3384, 3376), EndZ(3385, 3378),
    EndCornerType(3386), EndCorner(3387, 3379), FeedType(3388),   Feed(3389, 3380),
};

constexpr LineField kSchnitt[] = {
    StartX(3392, 3391), StartZ(3394, 3393), EndX(3396, 3395), EndZ(3398, 3397), FeedType(3399), Feed(3401, 3400),
};

constexpr LineField kGewinde[] = {StartX(3404, 3403), StartZ(3406, 3405), EndX(3408, 3407), EndZ(3410, 3409)};

constexpr LineField kEinstich[] = {
    StartCornerType(3430), StartCorner(3429, 3412), StartX(3428, 3413),     StartZ(3427, 3414),
    EndX(3426, 3415),      EndZ(3425, 3416),        EndCornerType(3424),    EndCorner(3423, 3417),
    At77(3422, 3418, 1630), FeedType(3421),         Feed(3420, 3419),
};

constexpr LineField kBohren[] = {StartZ(3434, 3432), EndZ(3435, 3433)};

}  // namespace

constinit const LineDialogSpec DLG_30Frm::kSpec = [] {
  LineDialogSpec spec = Shape("DLG_30Frm", 3030, 1576, "WELLE FRM Sequenz", 555, kWelle, 3369, 175);
  spec.tabOrder = kWelleTabOrder;
  spec.normalizesLines = true;  // a CTR element has no feed type
  return spec;
}();

class DLG_32Frm : public UnsignedFeedShape {
 public:
  static constexpr LineDialogSpec kSpec =
      Shape("DLG_32Frm", 3031, 1579, "FASE FRM Sequenz", 375, kFase, 3390, 175, {.okX = 200});
  DLG_32Frm() : UnsignedFeedShape(kSpec) {}
};

class DLG_33Frm : public UnsignedFeedShape {
 public:
  static constexpr LineDialogSpec kSpec =
      Shape("DLG_33Frm", 3032, 1581, "SCHNITT FRM Sequenz", 300, kSchnitt, 3402, 165, {.okX = 185});
  DLG_33Frm() : UnsignedFeedShape(kSpec) {}
};

class DLG_34Frm : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      Shape("DLG_34Frm", 3033, 1583, "GEWINDE FRM Sequenz", 225, kGewinde, 3411, 90, {.okX = 110});
  DLG_34Frm() : LineDialog(kSpec) {}
};

class DLG_35Frm : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      Shape("DLG_35Frm", 3034, 1585, "EINSTICH FRM Sequenz", 500, kEinstich, 3431, 175);
  DLG_35Frm() : LineDialog(kSpec) {}
};

// OK and Cancel stand one above the other at the right.
class DLG_36Frm : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = Shape("DLG_36Frm", 3035, 1587, "BOHREN FRM Sequenz", 180, kBohren, 3436,
                                                90, {.buttonY = 15, .okX = 115, .cancelX = 115, .cancelY = 30});
  DLG_36Frm() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_30Frm> registration30;
LineDialogRegistration<DLG_32Frm> registration32;
LineDialogRegistration<DLG_33Frm> registration33;
LineDialogRegistration<DLG_34Frm> registration34;
LineDialogRegistration<DLG_35Frm> registration35;
LineDialogRegistration<DLG_36Frm> registration36;
}  // namespace

}  // namespace editor
