// Fixed-shape figure lines of the milling units, one class per plane: a
// circle ("KRS": centre and radius) or a rectangle ("VIE": start and diagonal
// point, four corners). A circle has no diagonal coordinate and no corners.
// The XC and XY lines carry a marker cell before each coordinate.
#include <array>

#include "editor/matrix_i/figure_dialog.h"

namespace editor {
namespace {

constexpr std::string_view kShapeWords[] = {"KRS", "VIE"};

// Control ids of each form.
struct FixedIds {
  int headings[11];  // over the columns 8, 17, 27, 37, 47, 57, 67, 77, 87, 97, 107
  int shape;
  int values[6];  // columns 17, 27, 37, 47, 57, 67
  int markers[4];  // columns 36, 46, 56, 66; XC and XY only
  Corner corners[4];  // columns 76 and 77, 86 and 87, ...
  int hint;
};

constexpr FixedIds kZcIds{{24500, 24501, 24502, 24503, 24504, 24528, 24530, 24506, 24508, 24510, 24512}, 24513,
                          {24514, 24515, 24516, 24517, 24527, 24529}, {},
                          {{24518, 24519}, {24520, 24521}, {24522, 24523}, {24524, 24525}}, 24526};
constexpr FixedIds kZyIds{{4023, 4026, 4028, 4030, 4032, 4034, 4036, 4039, 4042, 4045, 4048}, 4024,
                          {4027, 4029, 4031, 4033, 4035, 4037}, {},
                          {{4038, 4040}, {4041, 4043}, {4044, 4046}, {4047, 4049}}, 4025};
constexpr FixedIds kXcIds{{4050, 4053, 4055, 4057, 4059, 4061, 4063, 4066, 4069, 4072, 4075}, 4051,
                          {4054, 4056, 4058, 4060, 4062, 4064}, {24531, 24532, 24533, 24534},
                          {{4065, 4067}, {4068, 4070}, {4071, 4073}, {4074, 4076}}, 4052};
constexpr FixedIds kXyIds{{4077, 4080, 4082, 4085, 4088, 4091, 4094, 4097, 4100, 4103, 4106}, 4078,
                          {4081, 4083, 4086, 4089, 4092, 4095}, {4084, 4087, 4090, 4093},
                          {{4096, 4098}, {4099, 4101}, {4102, 4104}, {4105, 4107}}, 4079};
constexpr FixedIds kSlashYIds{{28000, 28003, 28005, 28007, 28009, 28011, 28013, 28016, 28019, 28022, 28025}, 28001,
                              {28004, 28006, 28008, 28010, 28012, 28014}, {},
                              {{28015, 28017}, {28018, 28020}, {28021, 28023}, {28024, 28026}}, 28002};

constexpr std::string_view kCoordinateFocus[] = {"Wert5", "Wert7", "Wert9", "Wert11"};
constexpr std::string_view kMarkerFocus[] = {"Wert4", "Wert6", "Wert8", "Wert10"};
constexpr std::string_view kKindFocus[] = {"Wert12", "Wert14", "Wert16", "Wert18"};
constexpr std::string_view kSizeFocus[] = {"Wert13", "Wert15", "Wert17", "Wert19"};
constexpr std::string_view kCornerNumbers[] = {" 1", " 2", " 3", " 4"};

// 19 fields with the marker cells, 15 without. The hints of columns 37, 47
// and 57 follow the shape word; that of 67 only the plane.
template <std::size_t N>
constexpr std::array<LineField, N> FixedFields(const FixedIds& ids, int hint67) {
  constexpr bool kMarkers = N == 19;
  static_assert(N == 15 || N == 19);
  std::array<LineField, N> fields{};
  std::size_t n = 0;
  fields[n++] = ComboField(ids.shape, ids.headings[0], 8, 8, "Wert1", kShapeWords).Hint(1535);
  fields[n++] = EditField(ids.values[0], ids.headings[1], 17, 10, "Wert2").Hint(1631);
  fields[n++] = EditField(ids.values[1], ids.headings[2], 27, 9, "Wert3").Hint(1632);
  for (int k = 0; k < 4; ++k) {
    int column = 37 + 10 * k;
    if (kMarkers)
      fields[n++] = ComboField(ids.markers[k], 0, column - 1, 1, kMarkerFocus[k], k % 2 ? kEmptyOrY : kEmptyOrX)
                        .Box(20)
                        .Hint(k % 2 ? 1634 : 1633);
    fields[n++] = EditField(ids.values[2 + k], ids.headings[3 + k], column, 9, kCoordinateFocus[k])
                      .Hint(k == 3 ? hint67 : 0);
  }
  for (int k = 0; k < 4; ++k) {
    int column = 77 + 10 * k;
    fields[n++] = ComboField(ids.corners[k].kindId, 0, column - 1, 1, kKindFocus[k], kCornerKinds).Box(20).Hint(1553);
    fields[n++] = EditField(ids.corners[k].sizeId, ids.headings[7 + k], column, 9, kSizeFocus[k])
                      .Hint(1554, kCornerNumbers[k]);
  }
  return fields;
}

// The hints of columns 37, 47 and 57 by shape word; a circle's 57 is its radius.
constexpr std::array<WordHint, 6> FixedHints(const FixedIds& ids, int centre37, int start37, int centre47,
                                             int start47, int diagonal57) {
  return {{{ids.values[2], "KRS", centre37},
           {ids.values[2], "VIE", start37},
           {ids.values[3], "KRS", centre47},
           {ids.values[3], "VIE", start47},
           {ids.values[4], "KRS", 1550},
           {ids.values[4], "VIE", diagonal57}}};
}

// What a circle does not use: the diagonal coordinate and the corners.
constexpr std::array<int, 9> CircleUnused(const FixedIds& ids) {
  std::array<int, 9> unused{ids.values[5]};
  for (int k = 0; k < 4; ++k) {
    unused[static_cast<std::size_t>(1 + 2 * k)] = ids.corners[k].kindId;
    unused[static_cast<std::size_t>(2 + 2 * k)] = ids.corners[k].sizeId;
  }
  return unused;
}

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

constexpr FigureRules FixedRules(std::string_view plane, const FixedIds& ids, std::span<const int> usable,
                                 std::span<const int> blocked, std::span<const int> unused,
                                 std::span<const WordHint> hints) {
  return {.planeWord = plane, .shapeId = ids.shape, .neverDisabled = usable, .blocked = blocked,
          .disablingWord = "KRS", .disabledByWord = unused, .wordHints = hints, .corners = ids.corners};
}
constexpr FigureRules kZcRules = FixedRules("ZC", kZcIds, kZcUsable, kZcBlocked, kZcUnused, kZcHints);
constexpr FigureRules kZyRules = FixedRules("ZY", kZyIds, kZyUsable, kZyBlocked, kZyUnused, kZyHints);
constexpr FigureRules kXcRules = FixedRules("XC", kXcIds, kXcUsable, kXcBlocked, kXcUnused, kXcHints);
constexpr FigureRules kXyRules = FixedRules("XY", kXyIds, kXyUsable, kXyBlocked, kXyUnused, kXyHints);
constexpr FigureRules kSlashYRules = FixedRules("/Y", kSlashYIds, kSlashYUsable, {}, kSlashYUnused, kSlashYHints);

// The corner rule rewrites a size without a kind.
constexpr LineDialogSpec FixedSpec(std::string_view className, int idd, std::string_view caption, int cx,
                                   std::span<const LineField> fields, const FixedIds& ids) {
  return {.className = className, .idd = idd, .captionId = 1591, .resourceCaption = caption, .cx = cx, .cy = 70,
          .fields = fields, .keyFilter = KeyFilterForm::Numeric, .hintBoxId = ids.hint, .hintBoxWidth = 160,
          .normalizesLines = true};
}

}  // namespace

class DLG_FesZCFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      FixedSpec("DLG_FesZCFrm", 11312, "Fest ZC FRM Sequenz", 675, kZcFields, kZcIds);
  DLG_FesZCFrm() : FigureDialog(kSpec, kZcRules) {}
};

class DLG_FesXCFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      FixedSpec("DLG_FesXCFrm", 11314, "Fest XC FRM Sequenz", 775, kXcFields, kXcIds);
  DLG_FesXCFrm() : FigureDialog(kSpec, kXcRules) {}
};

class DLG_FesZYFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      FixedSpec("DLG_FesZYFrm", 11313, "Fest ZY FRM Sequenz", 675, kZyFields, kZyIds);
  DLG_FesZYFrm() : FigureDialog(kSpec, kZyRules) {}
};

class DLG_FesXYFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      FixedSpec("DLG_FesXYFrm", 11315, "Fest XY FRM Sequenz", 775, kXyFields, kXyIds);
  DLG_FesXYFrm() : FigureDialog(kSpec, kXyRules) {}
};

class DLG_Fes_YFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      FixedSpec("DLG_Fes_YFrm", 11332, "Fest /Y FRM Sequenz", 675, kSlashYFields, kSlashYIds);
  DLG_Fes_YFrm() : FigureDialog(kSpec, kSlashYRules) {}
};

namespace {
LineDialogRegistration<DLG_FesZCFrm> zcRegistration;
LineDialogRegistration<DLG_FesXCFrm> xcRegistration;
LineDialogRegistration<DLG_FesZYFrm> zyRegistration;
LineDialogRegistration<DLG_FesXYFrm> xyRegistration;
LineDialogRegistration<DLG_Fes_YFrm> slashYRegistration;
}  // namespace

}  // namespace editor
