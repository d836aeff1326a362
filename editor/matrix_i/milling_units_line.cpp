// Line milling units: centre line, right, left, outside and inside.
#include "editor/matrix_i/milling_unit.h"

namespace editor {
namespace {

using enum MillingInput;

constexpr MillingColumn kCentre[] = {{6, Name},       {17, Plane},   {24, Decimal},    {34, Decimal},
                                     {44, Decimal},   {54, Decimal}, {64, OneToNine},  {74, Decimal},
                                     {94, OpenClosed}, {104, OpenClosed}};
constexpr MillingColumn kSide[] = {{6, Name},        {17, Plane},        {24, Decimal},  {34, Decimal}, {44, Decimal},
                                   {54, Decimal},    {64, OneToNine},    {74, Decimal},  {84, Decimal},
                                   {94, OpenClosed}, {104, OpenClosed},  {114, Decimal}, {124, Decimal}};
constexpr MillingColumn kContour[] = {{6, Name},     {17, Plane},     {24, Decimal}, {34, Decimal},
                                      {44, Decimal}, {54, Decimal},   {64, OneToNine}, {74, Decimal},
                                      {84, Decimal}, {114, Decimal},  {124, Decimal}};

constexpr auto kFields40 = MillingFields(kCentre, {{23508, 23500}, {23516, 23501}, {23519, 23518}, {23510, 23502},
                                                   {23511, 23503}, {23517, 23504}, {23512, 23505}, {23513, 23506},
                                                   {23515, 23507}, {23514, 23509}});
constexpr auto kFields41 = MillingFields(kSide, {{3694, 3685}, {3695, 3686}, {3706, 3705}, {3696, 3687}, {3697, 3688},
                                                 {3698, 3689}, {3699, 3690}, {3700, 3691}, {3702, 3692}, {3701, 3693},
                                                 {3684, 23518}, {3703, 23519}, {3704, 23520}});
constexpr auto kFields42 = MillingFields(kSide, {{3706, 3705}, {3707, 3708}, {3730, 3729}, {3710, 3709}, {3711, 3712},
                                                 {3714, 3713}, {3715, 3716}, {3718, 3717}, {3719, 3720}, {3722, 3721},
                                                 {3723, 3724}, {3726, 3725}, {3727, 3728}});
constexpr auto kFields43 = MillingFields(kContour, {{3730, 3729}, {3732, 3731}, {3750, 3749}, {3734, 3733},
                                                    {3736, 3735}, {3738, 3737}, {3740, 3739}, {3742, 3741},
                                                    {3744, 3743}, {3746, 3745}, {3748, 3747}});
constexpr auto kFields44 = MillingFields(kContour, {{3750, 3749}, {3752, 3751}, {3770, 3769}, {3754, 3753},
                                                    {3756, 3755}, {3758, 3757}, {3760, 3759}, {3762, 3761},
                                                    {3764, 3763}, {3766, 3765}, {3768, 3767}});

}  // namespace

constinit const LineDialogSpec DLG_40Ein::kSpec = MillingSpec("DLG_40Ein", 11200, 1428, "Linie MT", kFields40);
constinit const LineDialogSpec DLG_41Ein::kSpec = MillingSpec("DLG_41Ein", 11201, 1429, "Linie Re", kFields41);
constinit const LineDialogSpec DLG_42Ein::kSpec = MillingSpec("DLG_42Ein", 11202, 1430, "Linie Li", kFields42);
constinit const LineDialogSpec DLG_43Ein::kSpec = MillingSpec("DLG_43Ein", 11203, 1431, "Linie Au", kFields43);
constinit const LineDialogSpec DLG_44Ein::kSpec = MillingSpec("DLG_44Ein", 11204, 1432, "Linie In", kFields44);

namespace {
LineDialogRegistration<DLG_40Ein> registration40;
LineDialogRegistration<DLG_41Ein> registration41;
LineDialogRegistration<DLG_42Ein> registration42;
LineDialogRegistration<DLG_43Ein> registration43;
LineDialogRegistration<DLG_44Ein> registration44;
}  // namespace

}  // namespace editor
