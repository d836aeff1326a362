// Face tool sequence: one tool of a face milling unit. Blocks that begin with
// unit 60 or 61 hold its line in 12-column fields without the entry method
// and the plunge per cycle; every other block in 9-column fields. The Z feed
// and the entry method decide whether the fields after them are used.
#include <array>
#include <initializer_list>
#include <span>

#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/core/editor_state.h"
#include "editor/matrix_i/tool_line_dialog.h"

namespace editor {
namespace {

constexpr int kName = 25316, kDirection = 3934, kNominal = 25317, kSuffix = 25318;
constexpr int kZFeed = 25323, kEntry = 25324, kPerCycle = 25325, kPlungeZ = 25326;

constexpr std::string_view kPatterns60[] = {"BEI-X", "BEI-Y", "EIN-X", "EIN-Y", "X-KURZ", "Y-KURZ", "XB-AS", "YB-AS"};
constexpr std::string_view kPatterns61[] = {"BEI-X", "BEI-Y", "EIN-X", "EIN-Y"};
constexpr std::string_view kEntries[] = {"STAND", "RAMPE", "HELIX", "ENTSP"};
constexpr std::string_view kEntryWithPerCycle = "ENTSP";

// Column and width of the eight fields from column 35 on: approach X and Y,
// pattern, Z feed, entry method, plunge per cycle, plunge Z, radial plunge.
struct Cell {
  int column;
  int width;
};
using FaceLayout = std::array<Cell, 8>;
// Units 60 and 61: the entry method and the plunge per cycle have no columns.
constexpr FaceLayout kLayoutA = {{{35, 12}, {47, 12}, {59, 12}, {71, 12}, {0, 0}, {0, 0}, {83, 12}, {95, 12}}};
constexpr FaceLayout kLayoutB = {{{35, 9}, {44, 9}, {53, 9}, {62, 9}, {71, 9}, {80, 9}, {89, 9}, {98, 9}}};

constexpr std::array<LineField, 18> FaceFields(const FaceLayout& at, std::span<const std::string_view> patterns) {
  LineField entry = ComboField(kEntry, 25307, at[4].column, at[4].width, "Wert1", kEntries).Exact().Hint(1529);
  LineField perCycle = EditField(kPerCycle, 25308, at[5].column, at[5].width, "Wert11").Hint(1534);
  if (at[4].width == 0) {
    entry = entry.NotWritten();
    perCycle = perCycle.NotWritten();
  }
  return {
      ToolNameField(kName, 25300, 14),
      DirectionField(kDirection),
      NominalField(kNominal, 25301),
      SuffixField(kSuffix),
      PriorityField(25319, 25302),
      EditField(25320, 25303, at[0].column, at[0].width, "Wert6").Hint(1527),
      EditField(25321, 25304, at[1].column, at[1].width, "Wert7").Hint(1528),
      ComboField(25322, 25305, at[2].column, at[2].width, "Wert8", patterns).Exact().Hint(1529),
      ComboField(kZFeed, 25306, at[3].column, at[3].width, "Wert9", kZFeeds).Exact().Box(35).Hint(1530),
      entry,
      perCycle,
      EditField(kPlungeZ, 25309, at[6].column, at[6].width, "Wert12").Hint(1531),
      EditField(25327, 25310, at[7].column, at[7].width, "Wert13").Hint(1532),
      SpeedField(25328, 25311, "Wert14"),
      FeedField(25329, 25312, "Wert15"),
      MCodeField(25330, 25313, 119, "Wert16"),
      MCodeField(25331, 25314, 123, "Wert17"),
      MCodeField(25332, 25315, 127, "Wert18"),
  };
}

constexpr auto kFields60 = FaceFields(kLayoutA, kPatterns60);
constexpr auto kFields61 = FaceFields(kLayoutA, kPatterns61);
constexpr auto kFields = FaceFields(kLayoutB, kLeftRight);

constexpr ui::ControlTemplate kExtraControls[] = {
    kToolListRow[0], kToolListRow[1], PassGroupBox(), RoughingButton(25334), FinishingButton(25335),
};

// The three forms differ only in the columns and the pattern choices.
constexpr LineDialogSpec FaceSpec(std::span<const LineField> fields) {
  return LineDialogSpec{
      .className = "DLG_FlaWkz",
      .idd = 11307,
      .captionId = 1446,
      .resourceCaption = "Flaechen WKZ Sequenz",
      .cx = 755,
      .cy = 85,
      .fields = fields,
      .hintBoxId = 25333,
      .hintBoxWidth = 190,
      .extraControls = kExtraControls,
      .layout = {.buttonY = 65, .hintY = 65, .okX = 248, .cancelX = 303},
      .normalizesLines = true,  // a blank mark becomes "R"
  };
}
constexpr LineDialogSpec kSpec60 = FaceSpec(kFields60);
constexpr LineDialogSpec kSpec61 = FaceSpec(kFields61);

}  // namespace

class DLG_FlaWkz : public PassMarkDialog {
 public:
  // Registered with the form; the block's first unit picks the field table.
  static constexpr LineDialogSpec kSpec = FaceSpec(kFields);
  DLG_FlaWkz()
      : PassMarkDialog(g_unitToolKey == "60Wkz"   ? kSpec60
                       : g_unitToolKey == "61Wkz" ? kSpec61
                                                  : kSpec,
                       {kName, kDirection, kNominal, kSuffix}, {25334, 25335, kPlungeZ}),
        unit60_(g_unitToolKey == "60Wkz"),
        layoutA_(unit60_ || g_unitToolKey == "61Wkz") {
    FieldRule(kZFeed, ui::Notify::SelChange, &DLG_FlaWkz::OnSelchangeZFeed);
    FieldRule(kEntry, ui::Notify::SelChange, &DLG_FlaWkz::OnSelchangeEntry);
  }

 private:
  void UnitRules() override {
    if (!layoutA_) return;
    GetDlgItem(kEntry).EnableWindow(false);
    GetDlgItem(kPerCycle).EnableWindow(false);
  }

  void PresetNewTool() override {
    const int ids[] = {25319, 25320, 25321, 25322, kZFeed, kEntry, kPerCycle, kPlungeZ,
                       25327, 25328, 25329, 25330, 25331, 25332};
    const std::string_view values[] = {"", "?", "?", "", unit60_ ? "*" : "", "", "", NewToolPlunge(),
                                       "", "", "", "", "", ""};
    SetValues(ids, values);
  }

  // G01 opens the entry method and the plunge per cycle, any other Z feed
  // marks both unused; units 60 and 61 have neither.
  void OnSelchangeZFeed() {
    OnSelchangeChoice(kZFeed);
    if (!layoutA_) SetUsed({kEntry, kPerCycle}, Value(kZFeed) == "G01");
    ShowAll();
  }
  // Only the entry ENTSP has a plunge per cycle.
  void OnSelchangeEntry() {
    OnSelchangeChoice(kEntry);
    SetUsed({kPerCycle}, Value(kEntry) == kEntryWithPerCycle);
    ShowAll();
  }
  // Used fields are emptied and enabled, unused ones get "*" and are disabled.
  void SetUsed(std::initializer_list<int> ids, bool used) {
    for (int id : ids) {
      const std::string_view value = used ? "" : "*";
      SetValues(std::span(&id, 1), std::span(&value, 1));
      GetDlgItem(id).EnableWindow(used);
    }
  }

  bool unit60_;
  bool layoutA_;
};

namespace {
LineDialogRegistration<DLG_FlaWkz> registration;
}

}  // namespace editor
