// Sub-program unit and its argument lines; conventional unit (its tool from
// the tool list) and its sequence lines.
#include "editor/core/dialogs/address_words.h"
#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "editor/smart_m/tool_list_unit.h"
#include "editor/smart_m/ok_first.h"
#include "ui/dialog_template.h"

namespace editor::smart_m {
namespace {

constexpr LineField kSubProgramFields[] = {
    NameField(21503, 21500, 6, 11),
    EditField(21504, 21501, 17, 10, "Wert2"),
    EditField(21505, 21502, 37, 10, "Wert3"),
};

// Argument k: letter at 7 + 16(k - 1), number three columns on; the heading
// stands at the letter's column.
constexpr LineField Argument(int k, bool number) {
  int at = 7 + 16 * (k - 1);
  std::string_view words[] = {" 1", " 2", " 3", " 4", " 5", " 6"};
  std::string_view focus[] = {"Wert1", "Wert2", "Wert3", "Wert4",  "Wert5",  "Wert6",
                              "Wert7", "Wert8", "Wert9", "Wert10", "Wert11", "Wert12"};
  return number ? AddressNumber(21513 + 2 * (k - 1), 21506 + (k - 1), at + 3, 10, focus[2 * k - 1], words[k - 1])
                      .Label(at, 10)
                : AddressLetter(21512 + 2 * (k - 1), at, focus[2 * k - 2], words[k - 1]);
}
constexpr LineField kArgumentFields[] = {
    Argument(1, false), Argument(1, true), Argument(2, false), Argument(2, true), Argument(3, false), Argument(3, true),
    Argument(4, false), Argument(4, true), Argument(5, false), Argument(5, true), Argument(6, false), Argument(6, true),
};

constexpr int kTool = 21605, kNominal = 21606, kSuffix = 21607, kCell5 = 21608;
constexpr ToolCells kToolCells{kTool, kNominal, kSuffix, std::span(&kCell5, 1)};
constexpr int kTapNameId = 16124;  // "GEW.BOHR"

constexpr LineField kConventionalFields[] = {
    NameField(21604, 21600, 6, 9),
    ReadOnlyField(kTool, 21601, 15, 11),
    EditField(kNominal, 21602, 26, 9, "Wert3"),
    EditField(kSuffix, 0, 35, 1, "Wert4").Box(20),
    EditField(kCell5, 21603, 36, 10, "Wert5").Box(20),
};
constexpr ui::ControlTemplate kToolListRow[] = {
    {21636, ui::ControlKind::Static, 17, 47, 45, 8, "WKZ-Liste"},
    {kToolListId, ui::ControlKind::ComboBox, 65, 45, 145, 60, "", ui::style::kSort},
};

constexpr std::string_view kGCodes[] = {"", "0", "1", "2", "3", "40", "41", "42", "94"};
constexpr std::string_view kMOrB[] = {"M", "B"};

// Word k: letter at 18 + 12(k - 1), number two columns on.
constexpr LineField Word(int k, bool number) {
  int at = 18 + 12 * (k - 1);
  std::string_view words[] = {" 1", " 2", " 3", " 4", " 5", " 6"};
  std::string_view focus[] = {"Wert3", "Wert4",  "Wert5",  "Wert6",  "Wert7",  "Wert8",
                              "Wert9", "Wert10", "Wert11", "Wert12", "Wert13", "Wert14"};
  return number ? AddressNumber(21621 + 2 * (k - 1), 21610 + (k - 1), at + 2, 10, focus[2 * k - 1], words[k - 1])
                : AddressLetter(21620 + 2 * (k - 1), at, focus[2 * k - 2], words[k - 1]);
}
constexpr LineField kSequenceFields[] = {
    ComboField(21618, 21608, 8, 5, "Wert1", kGCodes).Box(20).Hint(1491, " 1"),
    ComboField(21619, 21609, 13, 5, "Wert2", kGCodes).Box(20).Hint(1491, " 2"),
    Word(1, false), Word(1, true), Word(2, false), Word(2, true), Word(3, false), Word(3, true),
    Word(4, false), Word(4, true), Word(5, false), Word(5, true), Word(6, false), Word(6, true),
    EditField(21632, 21616, 90, 7, "Wert15").Hint(1565),
    ComboField(21633, 0, 97, 1, "Wert16", kMOrB).Box(20).Hint(1492),
    EditField(21634, 21617, 98, 4, "Wert17").Label(97, 4).Box(20).Hint(1493),
};

}  // namespace

class DLG_05Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_05Ein",
      .idd = 11047,
      .captionId = 1407,
      .resourceCaption = "UNTER PR",
      .cx = 175,
      .cy = 70,
      .fields = kSubProgramFields,
      .keyFilter = KeyFilterForm::Numeric,
      .tabOrder = kOkFirst,
      .layout = {.okX = 35, .cancelX = 90},
  };
  DLG_05Ein() : LineDialog(kSpec) {}
};

class DLG_05Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_05Seq",
      .idd = 11048,
      .captionId = 1408,
      .resourceCaption = "Unter Pr Sequenz",
      .cx = 475,
      .cy = 70,
      .fields = kArgumentFields,
      .keyFilter = KeyFilterForm::Numeric,
      .hintBoxId = 21524,
      .hintBoxWidth = 160,
      .tabOrder = kOkFirst,
      .layout = {.hintY = 51, .okX = 185, .cancelX = 240},
  };
  DLG_05Seq() : LineDialog(kSpec) {}
};

class DLG_06Ein : public ToolListUnit {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_06Ein",
      .idd = 11045,
      .captionId = 1409,
      .resourceCaption = "KONVENT",
      .cx = 225,
      .cy = 85,
      .fields = kConventionalFields,
      .keyFilter = KeyFilterForm::Numeric,
      .extraControls = kToolListRow,
      .tabOrder = kOkFirst,
      .layout = {.buttonY = 65, .okX = 60, .cancelX = 115},
  };
  DLG_06Ein() : ToolListUnit(kSpec, kToolCells) {
    // The controls' texts are taken first, so that the picker's OK, which
    // shows every value again, keeps what was typed into the other fields.
    FieldRule(kNominal, ui::Notify::SetFocus, [this] {
      OnSetfocusField(kNominal);
      TakeAll();
      if (Value(kTool) == Text2(kTapNameId)) PickThreadDesignation(kNominal);
    });
  }

 protected:
  void OnInitAdditions() override { SetDlgItemText(21636, Text(1482)); }
};

class DLG_06Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_06Seq",
      .idd = 11046,
      .captionId = 1410,
      .resourceCaption = "Konvent Sequenz",
      .cx = 625,
      .cy = 70,
      .fields = kSequenceFields,
      .keyFilter = KeyFilterForm::Numeric,
      .hintBoxId = 21635,
      .hintBoxWidth = 190,
      .tabOrder = kOkFirst,
      .layout = {.hintY = 51, .okX = 260, .cancelX = 315},
  };
  DLG_06Seq() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_05Ein> subProgramRegistration;
LineDialogRegistration<DLG_05Seq> argumentRegistration;
LineDialogRegistration<DLG_06Ein> conventionalRegistration;
LineDialogRegistration<DLG_06Seq> sequenceRegistration;
}  // namespace

}  // namespace editor::smart_m
