// Line and chamfer milling units right and left: the Matrix I classes with
// this control's tables. No field behind column 93 and no open/closed
// choice; the chamfers right and left have the five value fields of the
// chamfers outside and inside.
#include "editor/core/line_dialog_variant.h"
#include "editor/matrix_i/milling_unit.h"

namespace editor::mt640pro {
namespace {

using enum MillingInput;

constexpr MillingColumn kCentre[] = {{6, Name},     {17, Plane},   {24, Decimal},   {34, Decimal},
                                     {44, Decimal}, {54, Decimal}, {64, OneToNine}, {74, Decimal}};
constexpr MillingColumn kSide[] = {{6, Name},     {17, Plane},   {24, Decimal},   {34, Decimal}, {44, Decimal},
                                   {54, Decimal}, {64, OneToNine}, {74, Decimal}, {84, Decimal}};
constexpr MillingColumn kChamfer[] = {{6, Name},     {17, Plane},   {24, Decimal}, {34, Decimal},
                                      {44, Decimal}, {54, Decimal}, {64, Decimal}};

constexpr auto kFields40 = MillingFields(kCentre, {{23508, 23500}, {23516, 23501}, {23514, 23507}, {23510, 23502},
                                                   {23511, 23503}, {23517, 23504}, {23512, 23505}, {23513, 23506}});
constexpr auto kFields41 = MillingFields(kSide, {{3694, 3685}, {3695, 3686}, {3701, 3693}, {3696, 3687}, {3697, 3688},
                                                 {3698, 3689}, {3699, 3690}, {3700, 3691}, {3702, 3692}});
constexpr auto kFields42 = MillingFields(kSide, {{3706, 3705}, {3707, 3708}, {3722, 3721}, {3710, 3709}, {3711, 3712},
                                                 {3714, 3713}, {3715, 3716}, {3718, 3717}, {3719, 3720}});
constexpr auto kFields43 = MillingFields(kSide, {{3730, 3729}, {3732, 3731}, {3746, 3745}, {3734, 3733}, {3736, 3735},
                                                 {3738, 3737}, {3740, 3739}, {3742, 3741}, {3744, 3743}});
constexpr auto kFields44 = MillingFields(kSide, {{3750, 3749}, {3752, 3751}, {3766, 3765}, {3754, 3753}, {3756, 3755},
                                                 {3758, 3757}, {3760, 3759}, {3762, 3761}, {3764, 3763}});
constexpr auto kFields50 = MillingFields(kChamfer, {{3770, 3769}, {3772, 3771}, {3781, 3778}, {3774, 3773},
                                                    {3776, 3775}, {3825, 3777}, {3780, 3779}});
constexpr auto kFields51 = MillingFields(kChamfer, {{3786, 3785}, {3788, 3787}, {3798, 3797}, {3790, 3789},
                                                    {3792, 3791}, {3794, 3793}, {3796, 3795}});

constexpr LineDialogSpec k40 = MillingSpec("DLG_40Ein", 11200, 1428, "Linie MT", kFields40);
constexpr LineDialogSpec k41 = MillingSpec("DLG_41Ein", 11201, 1429, "Linie Re", kFields41);
constexpr LineDialogSpec k42 = MillingSpec("DLG_42Ein", 11202, 1430, "Linie Li", kFields42);
constexpr LineDialogSpec k43 = MillingSpec("DLG_43Ein", 11203, 1431, "Linie Au", kFields43);
constexpr LineDialogSpec k44 = MillingSpec("DLG_44Ein", 11204, 1432, "Linie In", kFields44);
constexpr LineDialogSpec k50 = MillingSpec("DLG_50Ein", 11205, 1433, "Fase Re", kFields50);
constexpr LineDialogSpec k51 = MillingSpec("DLG_51Ein", 11206, 1434, "Fase Li", kFields51);

LineDialogVariant<DLG_40Ein> registration40(k40);
LineDialogVariant<DLG_41Ein> registration41(k41);
LineDialogVariant<DLG_42Ein> registration42(k42);
LineDialogVariant<DLG_43Ein> registration43(k43);
LineDialogVariant<DLG_44Ein> registration44(k44);
LineDialogVariant<DLG_50Ein> registration50(k50);
LineDialogVariant<DLG_51Ein> registration51(k51);

}  // namespace
}  // namespace editor::mt640pro
