// The general line dialogs that are another editor's classes: the blank
// contour unit and sequence, the separation unit (these three with this
// editor's choice filling) and the sub-program sequence of the Matrix I
// editor under this editor's class names, and the end unit: the engine's
// class on the turning-family end-unit table.
#include "editor/core/dialogs/sub_program_sequence.h"
#include "editor/core/general/blank_contour.h"
#include "editor/core/general/transfer_separation.h"
#include "editor/core/line_dialog_variant.h"
#include "editor/t_plus/dialogs/end_unit_fields.h"
#include "editor/t_plus/dialogs/t_plus_dialog.h"

namespace editor::t_plus {
namespace {

constexpr LineDialogSpec kBlankUnit = Renamed(DLG_10Ein::kSpec, "DLG_02Ein");
constexpr LineDialogSpec kBlankSequence = Renamed(DLG_10Seq::kSpec, "DLG_02Seq");
constexpr LineDialogSpec kSeparation = Renamed(DLG_13Ein::kSpec, "DLG_09Ein");
constexpr LineDialogSpec kArguments = Renamed(DLG_05Seq::kSpec, "DLG_49Seq");

// The 640MT Pro end unit's columns; its choices only take the picked entry,
// and the engine's class fills them as that editor's does. Tab is dropped:
// the fields are reached with the mouse.
constexpr auto kEndFields =
    turning_family::EndUnitFields({.name = 8, .nameWidth = 9, .heading = 6, .headingWidth = 11, .first = 17});
constexpr LineDialogSpec kEnd = [] {
  LineDialogSpec spec = UnitSpec("DLG_05Ein", 3003, 1405, "Ende Einheit", kEndFields);
  spec.dropTab = true;
  return spec;
}();

LineDialogVariant<TPlusFilling<DLG_10Ein>> blankUnitRegistration(kBlankUnit);
LineDialogVariant<TPlusFilling<DLG_10Seq>> blankSequenceRegistration(kBlankSequence);
LineDialogVariant<TPlusFilling<DLG_13Ein>> separationRegistration(kSeparation);
LineDialogVariant<DLG_05Seq> argumentsRegistration(kArguments);
LineDialogVariant<LineDialog> endRegistration(kEnd);
}  // namespace

}  // namespace editor::t_plus
