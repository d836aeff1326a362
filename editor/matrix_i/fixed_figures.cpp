// The Matrix I fixed-shape figure dialogs: field tables, rules and
// registrations (the classes: fixed_figures.h).
#include "editor/matrix_i/fixed_figures.h"

namespace editor {
namespace {

using namespace fixed_figure;

constexpr auto kZcFields = FixedFields<15>(kZcIds, 1648);
constexpr auto kZyFields = FixedFields<15>(kZyIds, 1552);
constexpr auto kXcFields = FixedFields<19>(kXcIds, 1552);
constexpr auto kXyFields = FixedFields<19>(kXyIds, 1552);
constexpr auto kSlashYFields = FixedFields<15>(kSlashYIds, 1552);

constexpr auto kZcHints = FixedHints(kZcIds, 1638, 1645, 1640, 1646, 1647);
constexpr auto kZyHints = FixedHints(kZyIds, 1638, 1645, 1548, 1549, 1647);
constexpr auto kXcHints = FixedHints(kXcIds, 1546, 1547, 1548, 1549, 1551);
constexpr auto kXyHints = FixedHints(kXyIds, 1546, 1547, 1548, 1549, 1551);
constexpr auto kSlashYHints = FixedHints(kSlashYIds, 1546, 1547, 1548, 1549, 1551);

constexpr auto kZcUnused = CircleUnused(kZcIds);
constexpr auto kZyUnused = CircleUnused(kZyIds);
constexpr auto kXcUnused = CircleUnused(kXcIds);
constexpr auto kXyUnused = CircleUnused(kXyIds);
constexpr auto kSlashYUnused = CircleUnused(kSlashYIds);

// The shape word and the markers stay usable whatever they hold.
constexpr int kZcUsable[] = {kZcIds.shape};
constexpr int kZyUsable[] = {kZyIds.shape};
constexpr int kSlashYUsable[] = {kSlashYIds.shape};
constexpr int kXcUsable[] = {kXcIds.shape, kXcIds.markers[0], kXcIds.markers[1], kXcIds.markers[2], kXcIds.markers[3]};
constexpr int kXyUsable[] = {kXyIds.shape, kXyIds.markers[0], kXyIds.markers[1], kXyIds.markers[2], kXyIds.markers[3]};
// The plane's unused value of the two at 17 and 27.
constexpr int kZcBlocked[] = {kZcIds.values[0]};
constexpr int kZyBlocked[] = {kZyIds.values[0]};
constexpr int kXcBlocked[] = {kXcIds.values[1]};
constexpr int kXyBlocked[] = {kXyIds.values[1]};

// The corner rule rewrites a size without a kind.
constexpr LineDialogSpec FixedSpec(std::string_view className, int idd, std::string_view caption, int cx,
                                   std::span<const LineField> fields, const FixedIds& ids) {
  return {.className = className, .idd = idd, .captionId = 1591, .resourceCaption = caption, .cx = cx, .cy = 70,
          .fields = fields, .keyFilter = KeyFilterForm::Numeric, .hintBoxId = ids.hint, .hintBoxWidth = 160,
          .normalizesLines = true};
}

}  // namespace

constinit const LineDialogSpec DLG_FesZCFrm::kSpec =
    FixedSpec("DLG_FesZCFrm", 11312, "Fest ZC FRM Sequenz", 675, kZcFields, kZcIds);
constinit const LineDialogSpec DLG_FesXCFrm::kSpec =
    FixedSpec("DLG_FesXCFrm", 11314, "Fest XC FRM Sequenz", 775, kXcFields, kXcIds);
constinit const LineDialogSpec DLG_FesZYFrm::kSpec =
    FixedSpec("DLG_FesZYFrm", 11313, "Fest ZY FRM Sequenz", 675, kZyFields, kZyIds);
constinit const LineDialogSpec DLG_FesXYFrm::kSpec =
    FixedSpec("DLG_FesXYFrm", 11315, "Fest XY FRM Sequenz", 775, kXyFields, kXyIds);
constinit const LineDialogSpec DLG_Fes_YFrm::kSpec =
    FixedSpec("DLG_Fes_YFrm", 11332, "Fest /Y FRM Sequenz", 675, kSlashYFields, kSlashYIds);

constinit const FigureRules DLG_FesZCFrm::kRules =
    FixedRules("ZC", kZcIds, kZcUsable, kZcBlocked, kZcUnused, kZcHints);
constinit const FigureRules DLG_FesZYFrm::kRules =
    FixedRules("ZY", kZyIds, kZyUsable, kZyBlocked, kZyUnused, kZyHints);
constinit const FigureRules DLG_FesXCFrm::kRules =
    FixedRules("XC", kXcIds, kXcUsable, kXcBlocked, kXcUnused, kXcHints);
constinit const FigureRules DLG_FesXYFrm::kRules =
    FixedRules("XY", kXyIds, kXyUsable, kXyBlocked, kXyUnused, kXyHints);
constinit const FigureRules DLG_Fes_YFrm::kRules =
    FixedRules("/Y", kSlashYIds, kSlashYUsable, {}, kSlashYUnused, kSlashYHints);

namespace {
LineDialogRegistration<DLG_FesZCFrm> zcRegistration;
LineDialogRegistration<DLG_FesXCFrm> xcRegistration;
LineDialogRegistration<DLG_FesZYFrm> zyRegistration;
LineDialogRegistration<DLG_FesXYFrm> xyRegistration;
LineDialogRegistration<DLG_Fes_YFrm> slashYRegistration;
}  // namespace

}  // namespace editor
