// Face milling units: flat, face, boss, pocket, pocket with boss, pocket with
// recess and groove. Boss and the two pocket variants share one layout.
#include "editor/matrix_i/milling_unit.h"

namespace editor {
namespace {

using enum MillingInput;

constexpr MillingColumn kFlat[] = {{6, Name},     {17, Plane},     {24, Decimal}, {34, Decimal},
                                   {44, Decimal}, {64, OneToNine}, {84, Decimal}};
constexpr MillingColumn kBoss[] = {{6, Name},       {17, Plane},     {24, Decimal}, {34, Decimal}, {44, Decimal},
                                   {64, OneToNine}, {74, OneToNine}, {84, Decimal}, {94, Decimal}};
constexpr MillingColumn kPocket[] = {{6, Name},       {17, Plane},     {24, Decimal}, {34, Decimal},
                                     {44, Decimal},   {64, OneToNine}, {74, OneToNine}, {84, Decimal},
                                     {94, Decimal},   {104, Decimal},  {114, Decimal}};
constexpr MillingColumn kGroove[] = {{6, Name},     {17, Plane},     {24, Decimal},   {34, Decimal}, {44, Decimal},
                                     {54, Decimal}, {64, OneToNine}, {74, OneToNine}, {84, Decimal}, {94, Decimal}};

constexpr auto kFields60 = MillingFields(kFlat, {{3831, 3830}, {3833, 3832}, {3843, 3842}, {3835, 3834},
                                                 {3837, 3836}, {3839, 3838}, {3841, 3840}});
constexpr auto kFields61 = MillingFields(kFlat, {{3843, 3842}, {3845, 3844}, {3855, 3854}, {3847, 3846},
                                                 {3849, 3848}, {3851, 3850}, {3853, 3852}});
constexpr auto kFields62 = MillingFields(kBoss, {{3855, 3854}, {3857, 3856}, {3869, 3868}, {3859, 3858}, {3861, 3860},
                                                 {3863, 3862}, {3865, 3864}, {3866, 3842}, {3867, 3843}});
constexpr auto kFields63 = MillingFields(kPocket, {{3901, 3900}, {3903, 3902}, {3921, 3920}, {3905, 3904},
                                                   {3907, 3906}, {3909, 3908}, {3911, 3910}, {3913, 3912},
                                                   {3915, 3914}, {3918, 3916}, {3919, 3917}});
constexpr auto kFields64 = MillingFields(kBoss, {{3869, 3868}, {3871, 3870}, {3885, 3884}, {3873, 3872}, {3875, 3874},
                                                 {3877, 3876}, {3879, 3878}, {3881, 3880}, {3883, 3882}});
constexpr auto kFields65 = MillingFields(kBoss, {{3885, 3884}, {3887, 3886}, {3901, 3900}, {3889, 3888}, {3891, 3890},
                                                 {3893, 3892}, {3895, 3894}, {3897, 3896}, {3899, 3898}});
constexpr auto kFields66 = MillingFields(kGroove, {{3917, 3916}, {3919, 3918}, {3935, 3934}, {3921, 3920},
                                                   {3923, 3922}, {3925, 3924}, {3927, 3926}, {3929, 3928},
                                                   {3931, 3930}, {3932, 3933}});

}  // namespace

class DLG_60Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_60Ein", 11209, 1437, "Flach", kFields60);
  DLG_60Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_61Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_61Ein", 11210, 1438, "Plan", kFields61);
  DLG_61Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_62Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_62Ein", 11211, 1439, "Erhoehung", kFields62);
  DLG_62Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_63Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_63Ein", 11214, 1440, "Tasche", kFields63);
  DLG_63Ein() : PlaneUnitDialog(kSpec) {}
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

class DLG_66Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_66Ein", 11215, 1443, "Nuten", kFields66);
  DLG_66Ein() : PlaneUnitDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_60Ein> registration60;
LineDialogRegistration<DLG_61Ein> registration61;
LineDialogRegistration<DLG_62Ein> registration62;
LineDialogRegistration<DLG_63Ein> registration63;
LineDialogRegistration<DLG_64Ein> registration64;
LineDialogRegistration<DLG_65Ein> registration65;
LineDialogRegistration<DLG_66Ein> registration66;
}  // namespace

}  // namespace editor
