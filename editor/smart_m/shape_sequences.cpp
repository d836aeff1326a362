#include "editor/smart_m/shape_sequences.h"

#include <iterator>

#include "editor/core/editor_state.h"
#include "editor/smart_m/keywords.h"
#include "ui/data_exchange.h"

namespace editor::smart_m {
namespace {

// A focus hint that follows the word of the dialog's first field: the row
// of the word (0: any other word) gives the hint; no row: the hint field
// keeps what it shows.
struct WordHint {
  int wordId;
  int hint;
};
struct HintRule {
  int fieldId;
  std::array<WordHint, 3> rows;
};

constexpr std::string_view kEmptyValue[] = {""};

int HintFor(const HintRule& rule, std::string_view word) {
  for (const WordHint& row : rule.rows)
    if (row.hint != 0 && (row.wordId == 0 || IsWord(word, row.wordId))) return row.hint;
  return 0;
}

// ---- Point shapes ----

constexpr int kPatternIds[] = {16074, 16075, 16076, 16077, 16078, 16079, 16080};
constexpr int kPatternFieldIds[] = {23418, 23419, 23420, 23421, 23422, 23423, 23424, 23425, 23426};
// What a pattern gives fields 5 to 13 (0: every other pattern).
struct PatternPreset {
  int wordId;
  std::array<std::string_view, 9> values;
};
constexpr PatternPreset kPatternPresets[] = {
    {16074, {"*", "*", "*", "*", "*", "*", "*", "0", "0"}},  // PKT
    {16075, {"", "*", "", "*", "0", "", "*", "*", "0"}},     // LNE
    {16078, {"", "*", "", "*", "*", "", "*", "*", "*"}},     // KRE
    {16079, {"", "", "", "*", "0", "", "*", "*", "0"}},      // BOG
    {16080, {"", "*", "", "", "*", "*", "*", "0", "*"}},     // SEH
    {0, {"", "", "", "", "", "", "", "0", ""}},
};
constexpr HintRule kCornerRuleHint = {23425, {{{16074, 1563}, {0, 1543}, {}}}};

}  // namespace

DLG_PktFrm::DLG_PktFrm() : LineDialog(kSpec) {
  TakeWords(point_shape::g_patterns, kPatternIds);
  FieldRule(point_shape::kPattern, ui::Notify::SelChange, &DLG_PktFrm::OnSelchangePattern);
  FieldRule(kCornerRuleHint.fieldId, ui::Notify::SetFocus, &DLG_PktFrm::OnSetfocusCornerRule);
}

void DLG_PktFrm::EnableFields() {
  LineDialog::EnableFields();
  GetDlgItem(point_shape::kPattern).EnableWindow(true);
}

void DLG_PktFrm::OnSelchangePattern() {
  OnSelchangeChoice(point_shape::kPattern);
  const std::string& pattern = Value(point_shape::kPattern);
  const PatternPreset* preset = &kPatternPresets[std::size(kPatternPresets) - 1];
  for (const PatternPreset& row : kPatternPresets)
    if (row.wordId != 0 && IsWord(pattern, row.wordId)) {
      preset = &row;
      break;
    }
  SetValues(kPatternFieldIds, preset->values);
  EnableFields();
  ShowAll();
}

void DLG_PktFrm::OnSetfocusCornerRule() {
  OnSetfocusField(kCornerRuleHint.fieldId);
  m_hint = Text(HintFor(kCornerRuleHint, Value(point_shape::kPattern)));
  ShowAll();
}

// ---- Fixed shapes ----

namespace {
constexpr int kShapeIds[] = {16081, 16082};
constexpr int kCircle = 16081;
constexpr int kSizeIds[] = {24517, 24519, 24521, 24523, 24525};
constexpr int kLetterIds[] = {24518, 24520, 24522, 24524};
// Corner k's letter and size.
constexpr int kCornerSizeIds[] = {24519, 24521, 24523, 24525};
constexpr HintRule kShapeHints[] = {
    {24514, {{{kCircle, 1546}, {16082, 1547}, {}}}},
    {24515, {{{kCircle, 1548}, {16082, 1549}, {}}}},
    {24516, {{{kCircle, 1550}, {16082, 1551}, {}}}},
};
}  // namespace

DLG_LinFrm::DLG_LinFrm() : LineDialog(kSpec) {
  TakeWords(fixed_shape::g_shapes, kShapeIds);
  FieldRule(fixed_shape::kShape, ui::Notify::SelChange, &DLG_LinFrm::OnSelchangeShape);
  for (const HintRule& rule : kShapeHints)
    FieldRule(rule.fieldId, ui::Notify::SetFocus, [this, &rule] {
      OnSetfocusField(rule.fieldId);
      if (int hint = HintFor(rule, Value(fixed_shape::kShape))) {
        m_hint = Text(hint);
        ShowAll();
      }
    });
}

bool DLG_LinFrm::Circle() { return IsWord(Value(fixed_shape::kShape), kCircle); }

// A circle has no diagonal point and no corners.
void DLG_LinFrm::MarkCircle() {
  for (int id : kSizeIds) Value(id) = "*";
}

void DLG_LinFrm::OnValuesRead() {
  if (Circle()) MarkCircle();
}

// The corner letters are not judged by "*": a circle's are disabled, a
// rectangle's enabled.
void DLG_LinFrm::EnableFields() {
  LineDialog::EnableFields();
  GetDlgItem(fixed_shape::kShape).EnableWindow(true);
  for (int id : kLetterIds) GetDlgItem(id).EnableWindow(!Circle());
}

void DLG_LinFrm::OnSelchangeShape() {
  OnSelchangeChoice(fixed_shape::kShape);
  for (const LineField& field : fixed_shape::kFields)
    if (field.valueId != fixed_shape::kShape) SetValues(std::span(&field.valueId, 1), kEmptyValue);
  if (Circle()) MarkCircle();
  EnableFields();
  ShowAll();
}

// A circle writes "*" into its sizes and no corner letters; a rectangle's
// corner with a size and no letter gets "R".
void DLG_LinFrm::OnOK() {
  TakeAll();
  for (std::size_t k = 0; k < std::size(kLetterIds); ++k) {
    std::string& letter = Value(kLetterIds[k]);
    if (Circle()) letter.clear();
    else if (letter.empty() && !Value(kCornerSizeIds[k]).empty()) letter = "R";
  }
  if (Circle()) MarkCircle();
  ShowAll();
  LineDialog::OnOK();
}

// ---- Free contours ----

namespace {
constexpr int kElementIds[] = {16083, 16084, 16085};
constexpr int kOverlapIds[] = {16086, 16087, 16088, 16089};
constexpr int kLine = 16083, kArcRight = 16084, kArcLeft = 16085;
constexpr HintRule kElementHints[] = {
    {25414, {{{kLine, 1555}, {kArcRight, 1550}, {kArcLeft, 1550}}}},
    {25415, {{{kLine, 1556}, {kArcRight, 1546}, {kArcLeft, 1546}}}},
    {25416, {{{kLine, 1557}, {kArcRight, 1548}, {kArcLeft, 1548}}}},
    {25420, {{{kLine, 1559}, {kArcRight, 1560}, {kArcLeft, 1560}}}},
    {25421, {{{kLine, 1561}, {kArcRight, 1562}, {kArcLeft, 1562}}}},
};
}  // namespace

DLG_FlaFrm::DLG_FlaFrm(const LineDialogSpec& spec) : LineDialog(spec) {
  TakeWords(free_contour::g_elements, kElementIds);
  free_contour::g_overlaps[0] = "";
  for (std::size_t i = 0; i < std::size(kOverlapIds); ++i) free_contour::g_overlaps[i + 1] = Text2(kOverlapIds[i]);
  FieldRule(free_contour::kElement, ui::Notify::SelChange, &DLG_FlaFrm::OnSelchangeElement);
  for (const HintRule& rule : kElementHints) {
    if (FieldOf(rule.fieldId) == nullptr) continue;
    FieldRule(rule.fieldId, ui::Notify::SetFocus, [this, &rule] {
      OnSetfocusField(rule.fieldId);
      if (int hint = HintFor(rule, Value(free_contour::kElement))) {
        m_hint = Text(hint);
        ShowAll();
      }
    });
  }
}

void DLG_FlaFrm::OnValuesRead() { m_startPoint = !m_dataLine.empty() && m_dataLine[0] == 'S' ? 1 : 0; }

void DLG_FlaFrm::OnInitAdditions() { SetDlgItemText(free_contour::kStartPoint, Text(1564)); }

void DLG_FlaFrm::DoDataExchange(ui::DataExchange& dx) {
  LineDialog::DoDataExchange(dx);
  ui::DDX_Check(dx, free_contour::kStartPoint, m_startPoint);
}

void DLG_FlaFrm::EnableFields() {
  LineDialog::EnableFields();
  GetDlgItem(free_contour::kElement).EnableWindow(true);
}

// A new element empties every other field; nothing is marked unused.
void DLG_FlaFrm::OnSelchangeElement() {
  OnSelchangeChoice(free_contour::kElement);
  for (const LineField& field : Spec().fields)
    if (field.valueId != free_contour::kElement)
      SetValues(std::span(&field.valueId, 1), kEmptyValue);
  EnableFields();
  ShowAll();
}

void DLG_FlaFrm::OnOKAdditions() { m_dataLine[0] = m_startPoint == 1 ? 'S' : ' '; }

}  // namespace editor::smart_m
