// Turning shape lines: one contour element per line, on one grid of cells
// shared by the shape dialogs (same columns, focus names and hints). The
// WELLE / KOPIEREN shape chooses its used cells by the element word, and a
// "CTR" element holds two side words in the cells of the radius and the
// finish feed. The T Plus and T2 shape dialogs are built on the same cells;
// their bar and copy shapes are DLG_30Frm with their own tables.
#pragma once
#include <span>
#include <string_view>

#include "editor/core/editor_state.h"
#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"
#include "platform/columns.h"
#include "ui/windows_codes.h"

namespace editor {
namespace turning_shape {

inline constexpr std::string_view kElementWords[] = {"LIN", "KGL", "VEX", "KAV", "CTR"};
inline constexpr std::string_view kStartCorners[] = {" ", "C", "R"};
inline constexpr std::string_view kEndCorners[] = {" ", "C", "R", "$"};
inline constexpr std::string_view kFeedTypes[] = {" ", "v"};
inline constexpr std::string_view kCtrSides[] = {"OBEN", "UNTEN", "LINKS", "RECHTS"};

// The cells of the grid, by value and label control.
constexpr LineField Element(int value, int label, int width = 8) {
  return ComboField(value, label, 8, width, "Wert1", kElementWords).Label(8, 8).Hint(1535);
}
constexpr LineField StartCornerType(int value) {
  return ComboField(value, 0, 16, 1, "Wert2", kStartCorners).Box(20).Hint(1621);
}
constexpr LineField StartCorner(int value, int label) { return EditField(value, label, 17, 10, "Wert3").Hint(1622); }
constexpr LineField StartX(int value, int label) { return EditField(value, label, 27, 10, "Wert4").Hint(1614, " X"); }
constexpr LineField StartZ(int value, int label) { return EditField(value, label, 37, 10, "Wert5").Hint(1614, " Z"); }
constexpr LineField EndX(int value, int label) { return EditField(value, label, 47, 10, "Wert6").Hint(1615, " X"); }
constexpr LineField EndZ(int value, int label) {
  return EditField(value, label, 57, 9, "Wert7").Label(57, 10).Hint(1615, " Z");
}
constexpr LineField EndCornerType(int value) {
  return ComboField(value, 0, 66, 1, "Wert8", kEndCorners).Box(20).Hint(1623);
}
constexpr LineField EndCorner(int value, int label) { return EditField(value, label, 67, 10, "Wert9").Hint(1624); }
constexpr LineField At77(int value, int label, int hint) { return EditField(value, label, 77, 9, "Wert10").Hint(hint); }
constexpr LineField FeedType(int value) { return ComboField(value, 0, 86, 1, "Wert11", kFeedTypes).Box(20).Hint(1626); }
constexpr LineField Feed(int value, int label) { return EditField(value, label, 87, 10, "Wert12").Hint(1627); }
// The side words of a "CTR" element: written by the dialog itself, over the
// cells 77 and 87.
constexpr LineField CtrStart(int value) {
  return ComboField(value, 0, 77, 9, "Wert13", kCtrSides).Hint(1628).Hidden().SharesPlace().NotWritten();
}
constexpr LineField CtrEnd(int value) {
  return ComboField(value, 0, 87, 10, "Wert14", kCtrSides).Hint(1629).Hidden().SharesPlace().NotWritten();
}

// WELLE / KOPIEREN.
inline constexpr int kElement = 3356;
inline constexpr int kStartX = 3364, kStartZ = 3365, kEndX = 3366, kEndZ = 3381;
inline constexpr int kRadius = 3373, kFeedType = 3374, kFeed = 3377;
inline constexpr int kCtrStart = 3378, kCtrEnd = 3380;
inline constexpr int kWelleTabOrder[] = {kElement, 3357, 3358, kStartX, kStartZ, kEndX, kEndZ, 3368, 3372,
                                         kRadius,  kFeedType, kFeed, ui::IDOK, ui::IDCANCEL, kCtrStart, kCtrEnd};
inline constexpr int kOrdinaryCells[] = {kRadius, kFeedType, kFeed};
inline constexpr int kCtrCells[] = {kCtrStart, kCtrEnd};

// The element word decides which of the point and radius cells the line uses.
inline constexpr int kElementTargets[] = {kStartX, kStartZ, kEndX, kEndZ, kRadius};
inline constexpr Preset<5> kElementPresets[] = {
    {"LIN", {"*", "*", "", "", "*"}},
    {"KGL", {"", "", "", "", ""}},
    {"KAV", {"", "", "", "", ""}},
    {"VEX", {"", "", "", "", ""}},
    {"CTR", {"", "", "", "", "*"}},
};

// The finish feed of these shapes has no sign.
class UnsignedFeedShape : public LineDialog {
 protected:
  using LineDialog::LineDialog;
  int FilterKeyRule(int key) override {
    bool minus = key == ui::VK_OEM_MINUS || key == ui::VK_SUBTRACT;
    return minus && g_focusField == "Wert12" ? 0 : key;
  }
};

}  // namespace turning_shape

namespace turning_shape {
// What a contour element dialog of another control has otherwise: the cells
// hidden for a "CTR" element, and whether its OK blanks the feed type at 86.
struct ContourCells {
  std::span<const int> ordinary = kOrdinaryCells;
  bool blankFeedType = true;
};
}  // namespace turning_shape

class DLG_30Frm : public turning_shape::UnsignedFeedShape {
 public:
  static const LineDialogSpec kSpec;  // the Matrix I editor's
  explicit DLG_30Frm(const LineDialogSpec& spec = kSpec, turning_shape::ContourCells cells = {})
      : UnsignedFeedShape(spec), cells_(cells) {
    FieldRule(turning_shape::kElement, ui::Notify::SelChange, &DLG_30Frm::OnSelchangeElement);
  }

 protected:
  // Only the variant that the element word shows is read from the line.
  void OnValuesRead() override {
    using namespace turning_shape;
    bool ctr = IsCtr();
    for (int id : ctr ? cells_.ordinary : std::span<const int>(kCtrCells)) Value(id).clear();
    ShowVariant(ctr);
  }
  void OnOKAdditions() override {
    if (!IsCtr()) return;
    platform::WriteField(m_dataLine, 77, 9, Value(turning_shape::kCtrStart));
    if (cells_.blankFeedType) platform::WriteField(m_dataLine, 86, 1, "");
    platform::WriteField(m_dataLine, 87, 10, Value(turning_shape::kCtrEnd));
  }

 private:
  bool IsCtr() { return Value(turning_shape::kElement) == "CTR"; }
  void ShowVariant(bool ctr) {
    for (int id : cells_.ordinary) GetDlgItem(id).ShowWindow(ctr ? ui::SW_HIDE : ui::SW_SHOW);
    for (int id : turning_shape::kCtrCells) GetDlgItem(id).ShowWindow(ctr ? ui::SW_SHOW : ui::SW_HIDE);
  }
  // Typed text is not read back first: the stored values are shown again.
  void OnSelchangeElement() {
    using namespace turning_shape;
    OnSelchangeChoice(kElement);
    ShowVariant(IsCtr());
    if (const Preset<5>* preset = FindPreset<5>(kElementPresets, Value(kElement)))
      SetValues(kElementTargets, preset->values);
    EnableFields();
    ShowAll();
  }
  turning_shape::ContourCells cells_;
};

}  // namespace editor
