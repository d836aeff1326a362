// The figure line dialogs of the C-axis and Y-axis planes: point patterns,
// fixed shapes and free contours, five planes each. They are line dialogs of
// the engine (field table, "*" fields, combo boxes, hints, writer) with
// NumericKeyFilter for every field, and they share these rules of their own:
// - the caption is the class's text formatted with its plane word (or, for
//   the XC point patterns, with the plane the last unit dialog left);
// - the first combo box holds the shape word; choosing one, even the same
//   again, resets the fields it governs: to the presets of the word's row,
//   or, without presets, every other field empty and the blocked ones "*";
// - some hints depend on the shape word when the field gets the focus; with
//   a word that has none the hint box keeps its text;
// - some fields are never disabled, some always, some by one shape word;
// - a corner is written only with its size, its kind "R" when none is chosen;
// - a check box marks the contour's start point with "S" in column 0.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"

namespace editor {

// Control ids of the point-pattern and free-contour forms, by the column of
// the field, but for the few a point-pattern form names (the fixed-shape
// forms keep the ids of their resources).
constexpr int ValueIdAt(int column) { return 1000 + column; }
constexpr int HeadingIdAt(int column) { return 2000 + column; }
inline constexpr int kFigureHintBox = 3000;

// The marker cells before a coordinate, and the kind of a corner.
inline constexpr std::string_view kEmptyOrX[] = {"", "x"};
inline constexpr std::string_view kEmptyOrY[] = {"", "y"};
inline constexpr std::string_view kCornerKinds[] = {"C", "R"};

// The hint of a field while the shape word is `word` (compared exactly).
struct WordHint {
  int valueId;
  std::string_view word;
  int textId;
  std::string_view arg = {};
};

struct Corner {
  int kindId;
  int sizeId;
};

// The values a shape word gives the fields it governs (at most nine).
using WordPreset = Preset<9>;

struct FigureRules {
  std::string_view planeWord = {};
  bool planeOfUnit = false;  // the caption shows g_planeNew instead
  int shapeId = 0;           // the shape word's combo box
  std::span<const int> neverDisabled = {};
  std::span<const int> blocked = {};  // always disabled; "*" after a new shape word
  std::string_view disablingWord = {};
  std::span<const int> disabledByWord = {};
  std::span<const WordHint> wordHints = {};
  std::span<const int> presetTargets = {};
  std::span<const WordPreset> presets = {};  // none: the shape word clears the line
  std::span<const Corner> corners = {};
  int startPointId = 0;  // the "Startpunkt" check box; 0: none
};

class FigureDialog : public LineDialog {
 public:
  // 1 while the "Startpunkt" check box is ticked.
  int m_startPoint = 0;

 protected:
  FigureDialog(const LineDialogSpec& spec, const FigureRules& rules);

  std::string Caption() const override;
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void EnableFields() override;
  void OnOK() override;
  void OnOKAdditions() override;
  int ShapeId() const { return rules_.shapeId; }

 private:
  void OnSelchangeShapeWord();
  void ApplyShapeWord();
  void OnSetfocusWordHint(int valueId);

  const FigureRules& rules_;
};

// A figure class whose field table and rules are its constructor's: the
// Matrix I editor's by default, a related editor's when it builds one.
#define ORV_FIGURE_CLASS(NAME, BODY)                                                     \
  class NAME : public FigureDialog {                                                     \
   public:                                                                               \
    static const LineDialogSpec kSpec; /* the Matrix I editor's */                       \
    static const FigureRules kRules;                                                     \
    explicit NAME(const LineDialogSpec& spec = kSpec, const FigureRules& rules = kRules) \
        : FigureDialog(spec, rules) {}                                                   \
    BODY                                                                                 \
  };

}  // namespace editor
