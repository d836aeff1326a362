// Turning shape lines A800 to AD00: one contour element per line, on one grid
// of cells shared by the six dialogs (same columns, focus names and hints).
// The WELLE / KOPIEREN shape chooses its used cells by the element word, and
// a "CTR" element holds two side words in the cells of the radius and the
// finish feed.
#include "editor/core/editor_state.h"
#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"
#include "platform/columns.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

constexpr std::string_view kElementWords[] = {"LIN", "KGL", "VEX", "KAV", "CTR"};
constexpr std::string_view kStartCorners[] = {" ", "C", "R"};
constexpr std::string_view kEndCorners[] = {" ", "C", "R", "$"};
constexpr std::string_view kFeedTypes[] = {" ", "v"};
constexpr std::string_view kCtrSides[] = {"OBEN", "UNTEN", "LINKS", "RECHTS"};

// The cells of the grid, by value and label control.
constexpr LineField Element(int value, int label) {
  return ComboField(value, label, 8, 8, "Wert1", kElementWords).Hint(1535);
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

constexpr LineDialogSpec Shape(std::string_view className, int idd, int captionId, std::string_view resourceCaption,
                               int cx, std::span<const LineField> fields, int hintBoxId, int hintBoxWidth,
                               LineLayout layout = {}) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = resourceCaption,
          .cx = cx, .cy = 70, .fields = fields, .hintBoxId = hintBoxId, .hintBoxWidth = hintBoxWidth,
          .layout = layout};
}

// WELLE / KOPIEREN.
constexpr int kElement = 3356;
constexpr int kStartX = 3364, kStartZ = 3365, kEndX = 3366, kEndZ = 3381;
constexpr int kRadius = 3373, kFeedType = 3374, kFeed = 3377;
constexpr int kCtrStart = 3378, kCtrEnd = 3380;
// The CTR sides are written by the dialog itself, over the cells 77 and 87.
constexpr LineField kWelle[] = {
    Element(kElement, 3355),
    StartCornerType(3357),
    StartCorner(3358, 3360),
    StartX(kStartX, 3361),
    StartZ(kStartZ, 3362),
    EndX(kEndX, 3363),
    EndZ(kEndZ, 3379),
    EndCornerType(3368),
    EndCorner(3372, 3370),
    At77(kRadius, 3371, 1625),
    ComboField(kCtrStart, 0, 77, 9, "Wert13", kCtrSides).Hint(1628).Hidden().SharesPlace().NotWritten(),
    FeedType(kFeedType),
    Feed(kFeed, 3375),
    ComboField(kCtrEnd, 0, 87, 10, "Wert14", kCtrSides).Hint(1629).Hidden().SharesPlace().NotWritten(),
};
constexpr int kWelleTabOrder[] = {kElement, 3357, 3358, kStartX, kStartZ, kEndX, kEndZ, 3368, 3372,
                                  kRadius,  kFeedType, kFeed, ui::IDOK, ui::IDCANCEL, kCtrStart, kCtrEnd};
constexpr int kOrdinaryCells[] = {kRadius, kFeedType, kFeed};
constexpr int kCtrCells[] = {kCtrStart, kCtrEnd};

// The element word decides which of the point and radius cells the line uses.
constexpr int kElementTargets[] = {kStartX, kStartZ, kEndX, kEndZ, kRadius};
constexpr Preset<5> kElementPresets[] = {
    {"LIN", {"*", "*", "", "", "*"}},
    {"KGL", {"", "", "", "", ""}},
    {"KAV", {"", "", "", "", ""}},
    {"VEX", {"", "", "", "", ""}},
    {"CTR", {"", "", "", "", "*"}},
};

constexpr LineField kFase[] = {
    StartX(3382, 3371), StartZ(3383, 3373),    EndX(3384, 3376), EndZ(3385, 3378),
    EndCornerType(3386), EndCorner(3387, 3379), FeedType(3388),   Feed(3389, 3380),
};

constexpr LineField kSchnitt[] = {
    StartX(3392, 3391), StartZ(3394, 3393), EndX(3396, 3395), EndZ(3398, 3397), FeedType(3399), Feed(3401, 3400),
};

constexpr LineField kGewinde[] = {StartX(3404, 3403), StartZ(3406, 3405), EndX(3408, 3407), EndZ(3410, 3409)};

constexpr LineField kEinstich[] = {
    StartCornerType(3430), StartCorner(3429, 3412), StartX(3428, 3413),     StartZ(3427, 3414),
    EndX(3426, 3415),      EndZ(3425, 3416),        EndCornerType(3424),    EndCorner(3423, 3417),
    At77(3422, 3418, 1630), FeedType(3421),         Feed(3420, 3419),
};

constexpr LineField kBohren[] = {StartZ(3434, 3432), EndZ(3435, 3433)};

// The finish feed of these shapes has no sign.
class UnsignedFeedShape : public LineDialog {
 protected:
  using LineDialog::LineDialog;
  int FilterKeyRule(int key) override {
    bool minus = key == ui::VK_OEM_MINUS || key == ui::VK_SUBTRACT;
    return minus && g_focusField == "Wert12" ? 0 : key;
  }
};

}  // namespace

class DLG_30Frm : public UnsignedFeedShape {
 public:
  static constexpr LineDialogSpec kSpec = [] {
    LineDialogSpec spec = Shape("DLG_30Frm", 3030, 1576, "WELLE FRM Sequenz", 555, kWelle, 3369, 175);
    spec.tabOrder = kWelleTabOrder;
    spec.normalizesLines = true;  // a CTR element has no feed type
    return spec;
  }();
  DLG_30Frm() : UnsignedFeedShape(kSpec) { FieldRule(kElement, ui::Notify::SelChange, &DLG_30Frm::OnSelchangeElement); }

 protected:
  // Only the variant that the element word shows is read from the line.
  void OnValuesRead() override {
    bool ctr = IsCtr();
    for (int id : ctr ? std::span<const int>(kOrdinaryCells) : std::span<const int>(kCtrCells)) Value(id).clear();
    ShowVariant(ctr);
  }
  void OnOKAdditions() override {
    if (!IsCtr()) return;
    platform::WriteField(m_dataLine, 77, 9, Value(kCtrStart));
    platform::WriteField(m_dataLine, 86, 1, "");
    platform::WriteField(m_dataLine, 87, 10, Value(kCtrEnd));
  }

 private:
  bool IsCtr() { return Value(kElement) == "CTR"; }
  void ShowVariant(bool ctr) {
    for (int id : kOrdinaryCells) GetDlgItem(id).ShowWindow(ctr ? ui::SW_HIDE : ui::SW_SHOW);
    for (int id : kCtrCells) GetDlgItem(id).ShowWindow(ctr ? ui::SW_SHOW : ui::SW_HIDE);
  }
  // Typed text is not read back first: the stored values are shown again.
  void OnSelchangeElement() {
    OnSelchangeChoice(kElement);
    ShowVariant(IsCtr());
    if (const Preset<5>* preset = FindPreset<5>(kElementPresets, Value(kElement)))
      SetValues(kElementTargets, preset->values);
    EnableFields();
    ShowAll();
  }
};

class DLG_32Frm : public UnsignedFeedShape {
 public:
  static constexpr LineDialogSpec kSpec =
      Shape("DLG_32Frm", 3031, 1579, "FASE FRM Sequenz", 375, kFase, 3390, 175, {.okX = 200});
  DLG_32Frm() : UnsignedFeedShape(kSpec) {}
};

class DLG_33Frm : public UnsignedFeedShape {
 public:
  static constexpr LineDialogSpec kSpec =
      Shape("DLG_33Frm", 3032, 1581, "SCHNITT FRM Sequenz", 300, kSchnitt, 3402, 165, {.okX = 185});
  DLG_33Frm() : UnsignedFeedShape(kSpec) {}
};

class DLG_34Frm : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      Shape("DLG_34Frm", 3033, 1583, "GEWINDE FRM Sequenz", 225, kGewinde, 3411, 90, {.okX = 110});
  DLG_34Frm() : LineDialog(kSpec) {}
};

class DLG_35Frm : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      Shape("DLG_35Frm", 3034, 1585, "EINSTICH FRM Sequenz", 500, kEinstich, 3431, 175);
  DLG_35Frm() : LineDialog(kSpec) {}
};

// OK and Cancel stand one above the other at the right.
class DLG_36Frm : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = Shape("DLG_36Frm", 3035, 1587, "BOHREN FRM Sequenz", 180, kBohren, 3436,
                                                90, {.buttonY = 15, .okX = 115, .cancelX = 115, .cancelY = 30});
  DLG_36Frm() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_30Frm> registration30;
LineDialogRegistration<DLG_32Frm> registration32;
LineDialogRegistration<DLG_33Frm> registration33;
LineDialogRegistration<DLG_34Frm> registration34;
LineDialogRegistration<DLG_35Frm> registration35;
LineDialogRegistration<DLG_36Frm> registration36;
}  // namespace

}  // namespace editor
