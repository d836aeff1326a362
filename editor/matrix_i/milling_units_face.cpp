// Face milling units: flat, face, pocket and groove (boss and the pocket
// variants: milling_units_boss.cpp).
#include "editor/matrix_i/milling_unit.h"

namespace editor {
namespace {

using enum MillingInput;

constexpr MillingColumn kFlat[] = {{6, Name},     {17, Plane},     {24, Decimal}, {34, Decimal},
                                   {44, Decimal}, {64, OneToNine}, {84, Decimal}};
constexpr MillingColumn kPocket[] = {{6, Name},       {17, Plane},     {24, Decimal}, {34, Decimal},
                                     {44, Decimal},   {64, OneToNine}, {74, OneToNine}, {84, Decimal},
                                     {94, Decimal},   {104, Decimal},  {114, Decimal}};
constexpr MillingColumn kGroove[] = {{6, Name},     {17, Plane},     {24, Decimal},   {34, Decimal}, {44, Decimal},
                                     {54, Decimal}, {64, OneToNine}, {74, OneToNine}, {84, Decimal}, {94, Decimal}};

constexpr auto kFields60 = MillingFields(kFlat, {{3831, 3830}, {3833, 3832}, {3843, 3842}, {3835, 3834},
                                                 {3837, 3836}, {3839, 3838}, {3841, 3840}});
constexpr auto kFields61 = MillingFields(kFlat, {{3843, 3842}, {3845, 3844}, {3855, 3854}, {3847, 3846},
                                                 {3849, 3848}, {3851, 3850}, {3853, 3852}});
constexpr auto kFields63 = MillingFields(kPocket, {{3901, 3900}, {3903, 3902}, {3921, 3920}, {3905, 3904},
                                                   {3907, 3906}, {3909, 3908}, {3911, 3910}, {3913, 3912},
                                                   {3915, 3914}, {3918, 3916}, {3919, 3917}});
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

class DLG_63Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_63Ein", 11214, 1440, "Tasche", kFields63);
  DLG_63Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_66Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_66Ein", 11215, 1443, "Nuten", kFields66);
  DLG_66Ein() : PlaneUnitDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_60Ein> registration60;
LineDialogRegistration<DLG_61Ein> registration61;
LineDialogRegistration<DLG_63Ein> registration63;
LineDialogRegistration<DLG_66Ein> registration66;
}  // namespace

}  // namespace editor
