// Manual-program sequence: a G code, three address words, radius or
// variable, spindle, feed, M code and tool offset, with a hint per field.
#include "editor/mt640pro/program_dialogs.h"

namespace editor::mt640pro {
namespace {

constexpr std::string_view kAxes[] = {"", "X", "Y", "Z", "B", "C"};

constexpr SequenceIds kIds{
    .gCode = 26008,
    .gLabel = 26007,
    .values = {26009, 26010, 26012, 26013, 26014, 26017, 26018, 26019, 26021, 26023, 26024, 26026, 26027, 26029, 26031,
               26033},
    .labels = {0, 0, 26011, 0, 0, 26016, 0, 0, 26020, 26022, 0, 26025, 0, 26028, 26030, 26032},
};
constexpr auto kFields = SequenceFields(kIds, {kAxes, kAxes, kAxes});

}  // namespace

class DLG_38Seq : public GCodeSequenceDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_38Seq",
      .idd = 11334,
      .captionId = 1601,
      .resourceCaption = "Mnl Sequenz",
      .cx = 625,
      .cy = 70,
      .fields = kFields,
      .hintBoxId = 26015,
      .hintBoxWidth = 190,
  };
  DLG_38Seq() : GCodeSequenceDialog(kSpec, kIds) {}
};

namespace {
LineDialogRegistration<DLG_38Seq> registration;
}

}  // namespace editor::mt640pro
