// The G-code sequence lines of the conventional and the manual program: one
// field table (sequence_fields.h) with each dialog's control ids; the
// conventional program offers X and Z only for the first two addresses.
#include <functional>

#include "editor/core/line_dialog_variant.h"
#include "editor/mt640pro/program_dialogs.h"

namespace editor::mt640pro {
namespace {

constexpr std::string_view kXZ[] = {"", "X", "Z"};
constexpr std::string_view kAxes[] = {"", "X", "Y", "Z", "B", "C"};

constexpr SequenceIds kConventionalIds{
    .gCode = 6332,
    .gLabel = 6331,
    .values = {6334, 6335, 6337, 6338, 6339, 6341, 6342, 6343, 6345, 6347, 6348, 6350, 6351, 6353, 6355, 6357},
    .labels = {0, 0, 6336, 0, 0, 6340, 0, 0, 6344, 6346, 0, 6349, 0, 6352, 6354, 6356},
};
constexpr auto kConventionalFields = SequenceFields(kConventionalIds, {kXZ, kXZ, kAxes});

constexpr SequenceIds kManualIds{
    .gCode = 26008,
    .gLabel = 26007,
    .values = {26009, 26010, 26012, 26013, 26014, 26017, 26018, 26019, 26021, 26023, 26024, 26026, 26027, 26029, 26031,
               26033},
    .labels = {0, 0, 26011, 0, 0, 26016, 0, 0, 26020, 26022, 0, 26025, 0, 26028, 26030, 26032},
};
constexpr auto kManualFields = SequenceFields(kManualIds, {kAxes, kAxes, kAxes});

constexpr LineDialogSpec SequenceSpec(std::string_view className, int idd, int captionId, std::string_view caption,
                                      std::span<const LineField> fields, int hintBoxId) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = caption, .cx = 625,
          .cy = 70, .fields = fields, .hintBoxId = hintBoxId, .hintBoxWidth = 190};
}

constexpr LineDialogSpec kConventional =
    SequenceSpec("DLG_06Seq", 11025, 1610, "Konven Sequenz", kConventionalFields, 6333);
constexpr LineDialogSpec kManual = SequenceSpec("DLG_38Seq", 11334, 1601, "Mnl Sequenz", kManualFields, 26015);

using Sequence = LineDialogVariant<GCodeSequenceDialog, std::reference_wrapper<const SequenceIds>>;
Sequence conventionalRegistration(kConventional, std::cref(kConventionalIds));
Sequence manualRegistration(kManual, std::cref(kManualIds));

}  // namespace
}  // namespace editor::mt640pro
