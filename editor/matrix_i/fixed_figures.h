// Fixed-shape figure lines of the milling units, one class per plane: a
// circle ("KRS": centre and radius) or a rectangle ("VIE": start and diagonal
// point, its corners). A circle has no diagonal coordinate and no corners.
// The XC and XY lines carry a marker cell before each coordinate. The classes
// take their field table and rules: the 640MT Pro editor builds them with
// its own.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "editor/matrix_i/figure_dialog.h"

namespace editor {

namespace fixed_figure {
inline constexpr std::string_view kShapeWords[] = {"KRS", "VIE"};

// Control ids of each form.
struct FixedIds {
  int headings[11];  // over the columns 8, 17, 27, 37, 47, 57, 67, 77, 87, 97, 107
  int shape;
  int values[6];  // columns 17, 27, 37, 47, 57, 67
  int markers[4];  // columns 36, 46, 56, 66; XC and XY only
  Corner corners[4];  // columns 76 and 77, 86 and 87, ...
  int hint;
};

// The Matrix I forms.
inline constexpr FixedIds kZcIds{{24500, 24501, 24502, 24503, 24504, 24528, 24530, 24506, 24508, 24510, 24512},
                                 24513,
                                 {24514, 24515, 24516, 24517, 24527, 24529},
                                 {},
                                 {{24518, 24519}, {24520, 24521}, {24522, 24523}, {24524, 24525}},
                                 24526};
inline constexpr FixedIds kZyIds{{4023, 4026, 4028, 4030, 4032, 4034, 4036, 4039, 4042, 4045, 4048}, 4024,
                                 {4027, 4029, 4031, 4033, 4035, 4037}, {},
                                 {{4038, 4040}, {4041, 4043}, {4044, 4046}, {4047, 4049}}, 4025};
inline constexpr FixedIds kXcIds{{4050, 4053, 4055, 4057, 4059, 4061, 4063, 4066, 4069, 4072, 4075}, 4051,
                                 {4054, 4056, 4058, 4060, 4062, 4064}, {24531, 24532, 24533, 24534},
                                 {{4065, 4067}, {4068, 4070}, {4071, 4073}, {4074, 4076}}, 4052};
inline constexpr FixedIds kXyIds{{4077, 4080, 4082, 4085, 4088, 4091, 4094, 4097, 4100, 4103, 4106}, 4078,
                                 {4081, 4083, 4086, 4089, 4092, 4095}, {4084, 4087, 4090, 4093},
                                 {{4096, 4098}, {4099, 4101}, {4102, 4104}, {4105, 4107}}, 4079};
inline constexpr FixedIds kSlashYIds{
    {28000, 28003, 28005, 28007, 28009, 28011, 28013, 28016, 28019, 28022, 28025},
    28001,
    {28004, 28006, 28008, 28010, 28012, 28014},
    {},
    {{28015, 28017}, {28018, 28020}, {28021, 28023}, {28024, 28026}},
    28002};

inline constexpr std::string_view kCoordinateFocus[] = {"Wert5", "Wert7", "Wert9", "Wert11"};
inline constexpr std::string_view kMarkerFocus[] = {"Wert4", "Wert6", "Wert8", "Wert10"};
inline constexpr std::string_view kKindFocus[] = {"Wert12", "Wert14", "Wert16", "Wert18"};
inline constexpr std::string_view kSizeFocus[] = {"Wert13", "Wert15", "Wert17", "Wert19"};
inline constexpr std::string_view kCornerNumbers[] = {" 1", " 2", " 3", " 4"};

// The fields in column order: the marker cells only with their ids, as many
// corners as have ids. The hints of columns 37, 47 and 57 follow the shape
// word; that of 67 only the plane; a corner's size is named by `cornerNames`.
template <std::size_t N>
constexpr std::array<LineField, N> FixedFields(const FixedIds& ids, int hint67,
                                               std::span<const std::string_view> cornerNames = kCornerNumbers) {
  const bool kMarkers = ids.markers[0] != 0;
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
  for (int k = 0; k < 4 && ids.corners[k].kindId != 0; ++k) {
    int column = 77 + 10 * k;
    fields[n++] = ComboField(ids.corners[k].kindId, 0, column - 1, 1, kKindFocus[k], kCornerKinds).Box(20).Hint(1553);
    fields[n++] = EditField(ids.corners[k].sizeId, ids.headings[7 + k], column, 9, kSizeFocus[k])
                      .Hint(1554, cornerNames[static_cast<std::size_t>(k) % cornerNames.size()]);
  }
  if (n != N) throw "the field count does not match the ids";  // a compile-time error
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
template <std::size_t N = 9>
constexpr std::array<int, N> CircleUnused(const FixedIds& ids) {
  std::array<int, N> unused{ids.values[5]};
  for (int k = 0; 2 * k + 2 < static_cast<int>(N); ++k) {
    unused[static_cast<std::size_t>(1 + 2 * k)] = ids.corners[k].kindId;
    unused[static_cast<std::size_t>(2 + 2 * k)] = ids.corners[k].sizeId;
  }
  return unused;
}

// `cornerCount` corners of the ids.
constexpr FigureRules FixedRules(std::string_view plane, const FixedIds& ids, std::span<const int> usable,
                                 std::span<const int> blocked, std::span<const int> unused,
                                 std::span<const WordHint> hints, std::size_t cornerCount = 4) {
  return {.planeWord = plane, .shapeId = ids.shape, .neverDisabled = usable, .blocked = blocked,
          .disablingWord = "KRS", .disabledByWord = unused, .wordHints = hints,
          .corners = std::span(ids.corners).first(cornerCount)};
}
}  // namespace fixed_figure

ORV_FIGURE_CLASS(DLG_FesZCFrm, )
ORV_FIGURE_CLASS(DLG_FesXCFrm, )
ORV_FIGURE_CLASS(DLG_FesZYFrm, )
ORV_FIGURE_CLASS(DLG_FesXYFrm, )
ORV_FIGURE_CLASS(DLG_Fes_YFrm, )

}  // namespace editor
