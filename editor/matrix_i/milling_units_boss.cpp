// Face milling units boss, pocket with boss and pocket with recess: one
// layout. A file of their own: the 640MT Pro editor has no such units.
#include "editor/matrix_i/milling_unit.h"

namespace editor {
namespace {

using enum MillingInput;

constexpr MillingColumn kBoss[] = {{6, Name},       {17, Plane},     {24, Decimal}, {34, Decimal}, {44, Decimal},
                                   {64, OneToNine}, {74, OneToNine}, {84, Decimal}, {94, Decimal}};

constexpr auto kFields62 = MillingFields(kBoss, {{3855, 3854}, {3857, 3856}, {3869, 3868}, {3859, 3858}, {3861, 3860},
                                                 {3863, 3862}, {3865, 3864}, {3866, 3842}, {3867, 3843}});
constexpr auto kFields64 = MillingFields(kBoss, {{3869, 3868}, {3871, 3870}, {3885, 3884}, {3873, 3872}, {3875, 3874},
                                                 {3877, 3876}, {3879, 3878}, {3881, 3880}, {3883, 3882}});
constexpr auto kFields65 = MillingFields(kBoss, {{3885, 3884}, {3887, 3886}, {3901, 3900}, {3889, 3888}, {3891, 3890},
                                                 {3893, 3892}, {3895, 3894}, {3897, 3896}, {3899, 3898}});

}  // namespace

class DLG_62Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_62Ein", 11211, 1439, "Erhoehung", kFields62);
  DLG_62Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_64Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_64Ein", 11212, 1441, "Tasche Erh\xF6hung", kFields64);
  DLG_64Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_65Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_65Ein", 11213, 1442, "Tasche Vertiefung", kFields65);
  DLG_65Ein() : PlaneUnitDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_62Ein> registration62;
LineDialogRegistration<DLG_64Ein> registration64;
LineDialogRegistration<DLG_65Ein> registration65;
}  // namespace

}  // namespace editor
