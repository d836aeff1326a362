// Conventional program sequence: the manual-program sequence's fields with
// X and Z only for the first two addresses.
#include "editor/mt640pro/program_dialogs.h"

namespace editor::mt640pro {
namespace {

constexpr std::string_view kXZ[] = {"", "X", "Z"};
constexpr std::string_view kAxes[] = {"", "X", "Y", "Z", "B", "C"};

constexpr SequenceIds kIds{
    .gCode = 6332,
    .gLabel = 6331,
    .values = {6334, 6335, 6337, 6338, 6339, 6341, 6342, 6343, 6345, 6347, 6348, 6350, 6351, 6353, 6355, 6357},
    .labels = {0, 0, 6336, 0, 0, 6340, 0, 0, 6344, 6346, 0, 6349, 0, 6352, 6354, 6356},
};
constexpr auto kFields = SequenceFields(kIds, {kXZ, kXZ, kAxes});

}  // namespace

class DLG_06Seq : public GCodeSequenceDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_06Seq",
      .idd = 11025,
      .captionId = 1610,
      .resourceCaption = "Konven Sequenz",
      .cx = 625,
      .cy = 70,
      .fields = kFields,
      .hintBoxId = 6333,
      .hintBoxWidth = 190,
  };
  DLG_06Seq() : GCodeSequenceDialog(kSpec, kIds) {}
};

namespace {
LineDialogRegistration<DLG_06Seq> registration;
}

}  // namespace editor::mt640pro
