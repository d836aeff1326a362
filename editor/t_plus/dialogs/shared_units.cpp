// The general line dialogs that are another editor's classes: the blank
// contour unit and sequence, the separation unit and the sub-program
// sequence of the Matrix I editor under this editor's class names, and the
// 640MT Pro end unit with this editor's ids.
#include "editor/core/dialogs/sub_program_sequence.h"
#include "editor/core/general/blank_contour.h"
#include "editor/core/general/transfer_separation.h"
#include "editor/core/line_dialog_variant.h"
#include "editor/mt640pro/end_unit.h"
#include "editor/t_plus/dialogs/end_unit_fields.h"
#include "editor/t_plus/dialogs/t_plus_dialog.h"

namespace editor::t_plus {
namespace {

constexpr LineDialogSpec kBlankUnit = Renamed(DLG_10Ein::kSpec, "DLG_02Ein");
constexpr LineDialogSpec kBlankSequence = Renamed(DLG_10Seq::kSpec, "DLG_02Seq");
constexpr LineDialogSpec kSeparation = Renamed(DLG_13Ein::kSpec, "DLG_09Ein");
constexpr LineDialogSpec kArguments = Renamed(DLG_05Seq::kSpec, "DLG_49Seq");

// The 640MT Pro end unit's columns; its choices at 27 and 47 have each
// other's ids.
constexpr int kAt47 = 3027;
constexpr auto kEndFields =
    turning_family::EndUnitFields({.name = 8, .nameWidth = 9, .heading = 6, .headingWidth = 11, .first = 17});
static_assert(kEndFields[3].valueId == mt640pro::kEndAt37 && kEndFields[4].valueId == kAt47);

}  // namespace

// Tab is dropped: the fields are reached with the mouse.
class DLG_05Ein : public mt640pro::DLG_04Ein {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_05Ein",
      .idd = 3003,
      .captionId = 1405,
      .resourceCaption = "Ende Einheit",
      .cx = FormWidth(kEndFields),
      .cy = 70,
      .fields = kEndFields,
      .dropTab = true,
  };
  DLG_05Ein() : DLG_04Ein(kSpec, kAt47) {}
};

namespace {
LineDialogVariant<DLG_10Ein> blankUnitRegistration(kBlankUnit);
LineDialogVariant<DLG_10Seq> blankSequenceRegistration(kBlankSequence);
LineDialogVariant<DLG_13Ein> separationRegistration(kSeparation);
LineDialogVariant<DLG_05Seq> argumentsRegistration(kArguments);
LineDialogRegistration<DLG_05Ein> endRegistration;
}  // namespace

}  // namespace editor::t_plus
