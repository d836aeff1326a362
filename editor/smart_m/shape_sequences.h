// The shape sequence dialogs of the milling editors: point patterns (C000),
// fixed shapes (C100: a circle or a rectangle with four corners) and free
// contour elements (C200). The first field's word decides which fields the
// line uses. The field tables are here so that a related editor can build
// its own from them.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"
#include "editor/smart_m/tool_sequences.h"
#include "ui/dialog_template.h"

namespace editor::smart_m {

// A heading cell above a corner letter: hidden, never filled.
constexpr ui::ControlTemplate HiddenHeading(int id, int x) {
  return {id, ui::ControlKind::Edit, x, 15, 20, 13, "", ui::style::kDisabled | ui::style::kHidden};
}

// ---- Point shape sequence ----

namespace point_shape {
constexpr int kPattern = 23414, kHint = 23428;
// PKT, LNE, RTW, GIT, KRE, BOG, SEH.
inline std::array<std::string_view, 7> g_patterns;

inline constexpr LineField kFields[] = {
    ComboField(kPattern, 23400, 8, 9, "Wert1", g_patterns).Hint(1535),
    EditField(23415, 23401, 17, 9, "Wert2").Hint(1536),
    EditField(23416, 23402, 26, 9, "Wert3").Hint(1537),
    EditField(23417, 23403, 35, 9, "Wert4").Hint(1538),
    EditField(23418, 23404, 44, 9, "Wert5").Box(25).Hint(1539, " 1"),
    EditField(23419, 23405, 53, 9, "Wert6").Box(25).Hint(1539, " 2"),
    EditField(23420, 23406, 62, 9, "Wert7").Box(25).Hint(1540, " 1"),
    EditField(23421, 23407, 71, 9, "Wert8").Box(25).Hint(1540, " 2"),
    ComboField(23422, 23408, 80, 9, "Wert9", kZeroOne).Box(20).Hint(1541),
    EditField(23423, 23409, 89, 9, "Wert10").Whole().Box(25).Hint(1542, " 1"),
    EditField(23424, 23410, 98, 9, "Wert11").Whole().Box(25).Hint(1542, " 2"),
    ComboField(23425, 23411, 107, 9, "Wert12", kZeroOneTwo).Box(20),
    ComboField(23426, 23412, 116, 9, "Wert13", kZeroOne).Box(20).Hint(1544),
    ComboField(23427, 23413, 125, 6, "Wert14", kZeroOne).Box(20).Hint(1545),
};
}  // namespace point_shape

class DLG_PktFrm : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_PktFrm",
      .idd = 11017,
      .captionId = 1447,
      .resourceCaption = "Punkt FRM Sequenz",
      .cx = 505,
      .cy = 70,
      .fields = point_shape::kFields,
      .hintBoxId = point_shape::kHint,
      .hintBoxWidth = 190,
      .tabOrder = kOkFirst,
      .layout = {.hintY = 51, .okX = 210, .cancelX = 265},
  };
  DLG_PktFrm();

 private:
  void EnableFields() override;
  void OnSelchangePattern();
  void OnSetfocusCornerRule();
};

// ---- Fixed shape sequence ----

namespace fixed_shape {
constexpr int kShape = 24513, kHint = 24526;
// KRS, VIE.
inline std::array<std::string_view, 2> g_shapes;
inline constexpr std::string_view kCornerLetters[] = {"C", "R"};

constexpr LineField CornerLetter(int id, int column, std::string_view focus) {
  return ComboField(id, 0, column, 1, focus, kCornerLetters).Box(20).Hint(1553);
}

inline constexpr LineField kFields[] = {
    ComboField(kShape, 24500, 7, 10, "Wert1", g_shapes).Hint(1535),
    EditField(24514, 24501, 17, 10, "Wert2"),
    EditField(24515, 24502, 27, 10, "Wert3"),
    EditField(24516, 24503, 37, 10, "Wert4"),
    EditField(24517, 24504, 47, 9, "Wert5").Label(47, 10).Hint(1552),
    CornerLetter(24518, 56, "Wert6"),
    EditField(24519, 24506, 57, 9, "Wert7").Label(57, 10).Hint(1554, " 1"),
    CornerLetter(24520, 66, "Wert8"),
    EditField(24521, 24508, 67, 9, "Wert9").Label(67, 10).Hint(1554, " 2"),
    CornerLetter(24522, 76, "Wert10"),
    EditField(24523, 24510, 77, 9, "Wert11").Label(77, 10).Hint(1554, " 3"),
    CornerLetter(24524, 86, "Wert12"),
    EditField(24525, 24512, 87, 10, "Wert13").Hint(1554, " 4"),
};
inline constexpr ui::ControlTemplate kExtraControls[] = {HiddenHeading(24505, 265), HiddenHeading(24507, 340),
                                                         HiddenHeading(24509, 415), HiddenHeading(24511, 490)};
}  // namespace fixed_shape

class DLG_LinFrm : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_LinFrm",
      .idd = 11036,
      .captionId = 1448,
      .resourceCaption = "Fest FRM Sequenz",
      .cx = 575,
      .cy = 70,
      .fields = fixed_shape::kFields,
      .keyFilter = KeyFilterForm::Numeric,
      .hintBoxId = fixed_shape::kHint,
      .hintBoxWidth = 160,
      .extraControls = fixed_shape::kExtraControls,
      .tabOrder = kOkFirst,
      .layout = {.hintY = 51, .okX = 235, .cancelX = 290},
      .normalizesLines = true,  // a circle's corners, a rectangle's corner letters
  };
  DLG_LinFrm();

 private:
  void OnValuesRead() override;
  void EnableFields() override;
  void OnOK() override;
  void OnSelchangeShape();
  bool Circle();
  void MarkCircle();
};

// ---- Free contour sequence ----

namespace free_contour {
constexpr int kElement = 25411, kHint = 25422, kStartPoint = 25423;
// LINIE, RECHTS, LINKS.
inline std::array<std::string_view, 3> g_elements;
// The empty entry, OBEN, UNTEN, LINKS, RECHTS.
inline std::array<std::string_view, 5> g_overlaps;
inline constexpr std::string_view kCornerLetters[] = {"", "C", "R"};

inline constexpr LineField kFields[] = {
    ComboField(kElement, 25400, 7, 10, "Wert1", g_elements).Hint(1535),
    EditField(25412, 25401, 17, 10, "Wert2").Hint(1537),
    EditField(25413, 25402, 27, 10, "Wert3").Hint(1538),
    EditField(25414, 25403, 37, 10, "Wert4"),
    EditField(25415, 25404, 47, 10, "Wert5"),
    EditField(25416, 25405, 57, 10, "Wert6"),
    ComboField(25417, 25406, 67, 9, "Wert7", g_overlaps).Hint(1558),
    ComboField(25418, 0, 76, 1, "Wert8", kCornerLetters).Box(20).Hint(1553),
    EditField(25419, 25408, 77, 10, "Wert9").Hint(1554, ""),
    EditField(25420, 25409, 87, 10, "Wert10"),
    EditField(25421, 25410, 97, 10, "Wert11"),
};
constexpr ui::ControlTemplate StartPointBox(int x) {
  return {kStartPoint, ui::ControlKind::CheckBox, x, 50, 53, 12, "Startpunkt"};
}
inline constexpr ui::ControlTemplate kCornerHeading = HiddenHeading(25407, 365);
inline constexpr ui::ControlTemplate kExtraControls[] = {StartPointBox(430), kCornerHeading};
}  // namespace free_contour

class DLG_FlaFrm : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_FlaFrm",
      .idd = 11037,
      .captionId = 1449,
      .resourceCaption = "Beliebig FRM Sequenz",
      .cx = 550,
      .cy = 70,
      .fields = free_contour::kFields,
      .keyFilter = KeyFilterForm::Numeric,
      .hintBoxId = free_contour::kHint,
      .hintBoxWidth = 190,
      .extraControls = free_contour::kExtraControls,
      .tabOrder = kOkFirst,
      .layout = {.hintY = 51, .okX = 217, .cancelX = 272},
      .normalizesLines = true,  // column 0 holds "S" or a blank
  };
  explicit DLG_FlaFrm(const LineDialogSpec& spec = kSpec);

 private:
  void OnValuesRead() override;
  void OnInitAdditions() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void EnableFields() override;
  void OnOKAdditions() override;
  void OnSelchangeElement();

  int m_startPoint = 0;
};

}  // namespace editor::smart_m
