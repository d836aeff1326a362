// Point-pattern figure lines of the drilling units, one class per plane. The
// pattern word names the pattern ("PKT" a point, "LNE" a row, "RTW" and "GIT"
// two directions, "BOG" an arc); choosing it presets the fields it governs.
#include <array>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/matrix_i/figure_dialog.h"

namespace editor {
namespace {

constexpr std::string_view kCAxisWords[] = {"PKT", "BOG"};
constexpr std::string_view kYAxisWords[] = {"PKT", "LNE", "RTW", "GIT", "BOG"};
// The flags before the start point: a Cartesian x or y instead of R or C.
constexpr std::string_view kBlankOrX[] = {" ", "x"};
constexpr std::string_view kBlankOrY[] = {" ", "y"};

constexpr int kWord = ValueIdAt(8);

constexpr LineField Word(std::span<const std::string_view> words) {
  return ComboField(kWord, HeadingIdAt(8), 8, 8, "Wert1", words).Hint(1535);
}
constexpr LineField Flag(int column, std::string_view focus, std::span<const std::string_view> entries, int hint) {
  return ComboField(ValueIdAt(column), 0, column, 1, focus, entries).Box(20).Hint(hint);
}
// hint 0: the hint follows the pattern word.
constexpr LineField Number(int column, int width, std::string_view focus, int hint = 0, std::string_view arg = {}) {
  return EditField(ValueIdAt(column), HeadingIdAt(column), column, width, focus).Hint(hint, arg);
}
constexpr LineField ZeroOne(int column, std::string_view focus, int hint = 0) {
  return ComboField(ValueIdAt(column), HeadingIdAt(column), column, 5, focus, kZeroOne).Box(20).Hint(hint);
}

// The fields from the first distance on, the same in the XY, ZY and /Y
// dialogs from column c: distances or centre, F, counts, angle, P, Q, R.
template <std::size_t N>
constexpr std::array<LineField, N + 9> WithPatternTail(const LineField (&head)[N], int c) {
  const LineField tail[] = {
      Number(c, 10, "Wert7"),
      Number(c + 10, 10, "Wert8"),
      ZeroOne(c + 20, "Wert9", 1652),
      Number(c + 25, 5, "Wert10"),
      Number(c + 30, 5, "Wert11", 1542, " Y"),
      Number(c + 35, 10, "Wert12"),
      ZeroOne(c + 45, "Wert13"),
      ZeroOne(c + 50, "Wert14", 1544),
      ZeroOne(c + 55, "Wert15", 1545),
  };
  std::array<LineField, N + 9> fields{};
  for (std::size_t i = 0; i < N; ++i) fields[i] = head[i];
  for (std::size_t i = 0; i < 9; ++i) fields[N + i] = tail[i];
  return fields;
}
// Their hints by pattern word; `axis` names the first axis (" X" or " Z").
constexpr std::array<WordHint, 16> PatternHints(int c, std::string_view axis) {
  return {{
      {ValueIdAt(c), "LNE", 1540, " "},       {ValueIdAt(c), "RTW", 1540, axis},
      {ValueIdAt(c), "GIT", 1540, axis},      {ValueIdAt(c), "BOG", 1651, axis},
      {ValueIdAt(c + 10), "RTW", 1540, " Y"}, {ValueIdAt(c + 10), "GIT", 1540, " Y"},
      {ValueIdAt(c + 10), "BOG", 1651, " Y"}, {ValueIdAt(c + 25), "RTW", 1542, axis},
      {ValueIdAt(c + 25), "GIT", 1542, axis}, {ValueIdAt(c + 25), "LNE", 1649},
      {ValueIdAt(c + 25), "BOG", 1649},       {ValueIdAt(c + 35), "LNE", 1636},
      {ValueIdAt(c + 35), "BOG", 1650},       {ValueIdAt(c + 45), "PKT", 1653},
      {ValueIdAt(c + 45), "RTW", 1543},       {ValueIdAt(c + 45), "GIT", 1543},
  }};
}
// The governed fields: distances or centre, F, M, N, angle, P, Q, R.
constexpr std::array<int, 9> PatternTargets(int c) {
  return {ValueIdAt(c),      ValueIdAt(c + 10), ValueIdAt(c + 20), ValueIdAt(c + 25), ValueIdAt(c + 30),
          ValueIdAt(c + 35), ValueIdAt(c + 45), ValueIdAt(c + 50), ValueIdAt(c + 55)};
}
constexpr WordPreset kPatternPresets[] = {
    {"PKT", {"*", "*", "*", "*", "*", "*", "0", "*", "1"}},
    {"LNE", {"", "*", "*", "", "*", "", "*", "0", "1"}},
    {"RTW", {"", "", "0", "", "", "*", "0", "0", "1"}},
    {"GIT", {"", "", "0", "", "", "*", "0", "0", "1"}},
    {"BOG", {"", "", "*", "", "*", "", "*", "0", "1"}},
};

// The C-axis planes know "PKT" and every other word: count, angle, Q, R
// from the count's column n.
constexpr std::array<int, 4> CountTargets(int n) {
  return {ValueIdAt(n), ValueIdAt(n + 10), ValueIdAt(n + 20), ValueIdAt(n + 25)};
}
constexpr WordPreset kCAxisPresets[] = {
    {"PKT", {"*", "*", "*", "1"}},
    {"", {"", "", "1", "1"}},
};

constexpr LineField kZcFields[] = {
    Word(kCAxisWords),
    Flag(16, "Wert2", kBlankOrX, 1633),
    Number(17, 9, "Wert3", 1643),
    Flag(26, "Wert4", kBlankOrY, 1634),
    Number(27, 10, "Wert5", 1644),
    Number(37, 10, "Wert6", 1536),
    Number(47, 10, "Wert7", 1538),
    Number(57, 10, "Wert8", 1649),
    Number(67, 10, "Wert9", 1650),
    ZeroOne(77, "Wert10", 1544),
    ZeroOne(82, "Wert11", 1545),
};
// No Y coordinate: count, angle, Q and R ten columns further left.
constexpr LineField kXcFields[] = {
    Word(kCAxisWords),
    Flag(16, "Wert2", kBlankOrX, 1633),
    Number(17, 9, "Wert3", 1643),
    Flag(26, "Wert4", kBlankOrY, 1634),
    Number(27, 10, "Wert5", 1644),
    Number(37, 10, "Wert6", 1536),
    Number(47, 10, "Wert7", 1649),
    Number(57, 10, "Wert8", 1650),
    ZeroOne(67, "Wert9", 1544),
    ZeroOne(72, "Wert10", 1545),
};
// The controls whose forms give them ids of their own; the others are
// numbered by their columns.
struct OwnId {
  int column;
  int id;
};
template <std::size_t C>
constexpr int IdAt(const OwnId (&own)[C], int id) {
  for (const OwnId& o : own)
    if (ValueIdAt(o.column) == id) return o.id;
  return id;
}
template <std::size_t N, std::size_t C>
constexpr std::array<LineField, N> WithOwnIds(std::array<LineField, N> fields, const OwnId (&own)[C]) {
  for (LineField& field : fields) field.valueId = IdAt(own, field.valueId);
  return fields;
}
template <std::size_t N, std::size_t C>
constexpr std::array<int, N> WithOwnIds(std::array<int, N> ids, const OwnId (&own)[C]) {
  for (int& id : ids) id = IdAt(own, id);
  return ids;
}
// The pattern choice, the start-point choice and the corrections.
constexpr OwnId kXyOwn[] = {{8, 3976}, {97, 3994}};
constexpr OwnId kZyOwn[] = {{8, 3997}};
constexpr OwnId kSlashYOwn[] = {{8, 24057}, {17, 4024}, {27, 24059}, {107, 24079}};

constexpr auto kXyFields = WithOwnIds(WithPatternTail({Word(kYAxisWords), Flag(16, "Wert2", kBlankOrX, 1633),
                                                       Number(17, 9, "Wert3", 1643), Flag(26, "Wert4", kBlankOrY, 1634),
                                                       Number(27, 10, "Wert5", 1644), Number(37, 10, "Wert6", 1536)},
                                                      47),
                                      kXyOwn);
constexpr auto kZyFields = WithOwnIds(WithPatternTail({Word(kYAxisWords), Number(17, 9, "Wert3", 1536),
                                                       Number(27, 10, "Wert5", 1538), Number(37, 10, "Wert6", 1654)},
                                                      47),
                                      kZyOwn);
constexpr auto kSlashYFields = WithOwnIds(WithPatternTail({Word(kYAxisWords), Number(17, 9, "Wert2", 1631),
                                                           Number(27, 10, "Wert3", 1632), Number(37, 10, "Wert5", 1537),
                                                           Number(47, 10, "Wert6", 1538)},
                                                          57),
                                          kSlashYOwn);

constexpr auto kZcTargets = CountTargets(57);
constexpr auto kXcTargets = CountTargets(47);
constexpr auto kXyTargets = WithOwnIds(PatternTargets(47), kXyOwn);
constexpr auto kZyTargets = WithOwnIds(PatternTargets(47), kZyOwn);
constexpr auto kSlashYTargets = WithOwnIds(PatternTargets(57), kSlashYOwn);
constexpr auto kXyHints = PatternHints(47, " X");
constexpr auto kZyHints = PatternHints(47, " Z");
constexpr auto kSlashYHints = PatternHints(57, " Z");

constexpr FigureRules kZcRules{
    .planeWord = "ZC", .shapeId = kWord, .presetTargets = kZcTargets, .presets = kCAxisPresets};
constexpr FigureRules kXcRules{
    .planeOfUnit = true, .shapeId = kWord, .presetTargets = kXcTargets, .presets = kCAxisPresets};
constexpr FigureRules kXyRules{.planeWord = "XY", .shapeId = IdAt(kXyOwn, kWord), .wordHints = kXyHints,
                               .presetTargets = kXyTargets, .presets = kPatternPresets};
constexpr FigureRules kZyRules{.planeWord = "ZY", .shapeId = IdAt(kZyOwn, kWord), .wordHints = kZyHints,
                               .presetTargets = kZyTargets, .presets = kPatternPresets};
constexpr FigureRules kSlashYRules{.planeWord = "/Y", .shapeId = IdAt(kSlashYOwn, kWord), .wordHints = kSlashYHints,
                                   .presetTargets = kSlashYTargets, .presets = kPatternPresets};

// The hint box at the left of the button row, OK and Cancel beside it.
constexpr LineDialogSpec PointSpec(std::string_view className, int idd, std::string_view caption, int cx,
                                   std::span<const LineField> fields, bool normalizesLines = false) {
  return {.className = className, .idd = idd, .captionId = 1590, .resourceCaption = caption, .cx = cx, .cy = 70,
          .fields = fields, .keyFilter = KeyFilterForm::Numeric, .hintBoxId = kFigureHintBox, .hintBoxWidth = 175,
          .layout = {.okX = 200, .cancelX = 255}, .normalizesLines = normalizesLines};
}

}  // namespace

class DLG_PktZCFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec = PointSpec("DLG_PktZCFrm", 11308, "Punkte ZC FRM Sequenz", 475, kZcFields);
  DLG_PktZCFrm() : FigureDialog(kSpec, kZcRules) {}
};

// The figure lines of the units on XC, XCi and /C: the caption names the
// plane of the unit dialog opened last.
class DLG_PktXCFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec = PointSpec("DLG_PktXCFrm", 11309, "Punkte XC FRM Sequenz", 425, kXcFields);
  DLG_PktXCFrm() : FigureDialog(kSpec, kXcRules) {}
};

class DLG_PktXYFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec = PointSpec("DLG_PktXYFrm", 11310, "Punkte XY FRM Sequenz", 625, kXyFields);
  DLG_PktXYFrm() : FigureDialog(kSpec, kXyRules) {}
};

class DLG_PktZYFrm : public FigureDialog {
 public:
  static constexpr LineDialogSpec kSpec = PointSpec("DLG_PktZYFrm", 11311, "Punkte ZY FRM Sequenz", 575, kZyFields);
  DLG_PktZYFrm() : FigureDialog(kSpec, kZyRules) {}
};

class DLG_Pkt_YFrm : public FigureDialog {
 public:
  // OK blanks column 26.
  static constexpr LineDialogSpec kSpec =
      PointSpec("DLG_Pkt_YFrm", 11321, "Punkte /Y FRM Sequenz", 625, kSlashYFields, true);
  DLG_Pkt_YFrm() : FigureDialog(kSpec, kSlashYRules) {}

 private:
  // Its writer blanks the column after the first correction value too.
  void OnOKAdditions() override {
    FigureDialog::OnOKAdditions();
    m_dataLine[26] = ' ';
  }
};

namespace {
LineDialogRegistration<DLG_PktZCFrm> zcRegistration;
LineDialogRegistration<DLG_PktXCFrm> xcRegistration;
LineDialogRegistration<DLG_PktXYFrm> xyRegistration;
LineDialogRegistration<DLG_PktZYFrm> zyRegistration;
LineDialogRegistration<DLG_Pkt_YFrm> slashYRegistration;
}  // namespace

}  // namespace editor
