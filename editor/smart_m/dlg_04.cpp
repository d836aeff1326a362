// End unit (its tool-change point decides on the end sequence) and the end
// sequence's nine address words.
#include <array>

#include "editor/core/dialogs/address_words.h"
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "editor/smart_m/ok_first.h"

namespace editor::smart_m {
namespace {

constexpr int kSwitch = 21408;
constexpr int kSwitchedCells[] = {21410, 21412, 21413};
constexpr int kPointWordIds[] = {16056, 16057, 16058, 16059};  // "WKZW.PKT" ... "BELI.PKT"

// The point words of the loaded language, set before each dialog fills its lists.
std::array<std::string_view, 4> g_pointWords;

// Columns 67 to 76 belong to no cell.
constexpr LineField kUnitFields[] = {
    NameField(21407, 21400, 6, 11),
    ComboField(kSwitch, 21401, 17, 10, "Wert2", kZeroOne),
    ComboField(21409, 21402, 27, 10, "Wert3", kZeroOne),
    ComboField(21410, 21403, 37, 10, "Wert4", kZeroOneTwo),
    ComboField(21411, 21404, 47, 10, "Wert5", g_pointWords),
    EditField(21412, 21405, 57, 10, "Wert6"),
    ComboField(21413, 21406, 77, 10, "Wert7", kZeroOne),
};

// Word k: letter at 7 + 10(k - 1), number and its heading at 8 + 10(k - 1).
constexpr LineField kSequenceFields[] = {
    AddressLetter(21423, 7, "Wert1", " 1"),   AddressNumber(21424, 21414, 8, 9, "Wert2", " 1"),
    AddressLetter(21425, 17, "Wert3", " 2"),  AddressNumber(21426, 21415, 18, 9, "Wert4", " 2"),
    AddressLetter(21427, 27, "Wert5", " 3"),  AddressNumber(21428, 21416, 28, 9, "Wert6", " 3"),
    AddressLetter(21429, 37, "Wert7", " 4"),  AddressNumber(21430, 21417, 38, 9, "Wert8", " 4"),
    AddressLetter(21431, 47, "Wert9", " 5"),  AddressNumber(21432, 21418, 48, 9, "Wert10", " 5"),
    AddressLetter(21433, 57, "Wert11", " 6"), AddressNumber(21434, 21419, 58, 9, "Wert12", " 6"),
    AddressLetter(21435, 67, "Wert13", " 7"), AddressNumber(21436, 21420, 68, 9, "Wert14", " 7"),
    AddressLetter(21437, 77, "Wert15", " 8"), AddressNumber(21438, 21421, 78, 9, "Wert16", " 8"),
    AddressLetter(21439, 87, "Wert17", " 9"), AddressNumber(21440, 21422, 88, 9, "Wert18", " 9"),
};

}  // namespace

class DLG_04Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_04Ein",
      .idd = 11050,
      .captionId = 1405,
      .resourceCaption = "ENDE",
      .cx = 375,
      .cy = 70,
      .fields = kUnitFields,
      .keyFilter = KeyFilterForm::Numeric,
      .tabOrder = kOkFirst,
      .layout = {.okX = 135, .cancelX = 190},
  };
  DLG_04Ein() : LineDialog(kSpec) {
    for (std::size_t i = 0; i < g_pointWords.size(); ++i) g_pointWords[i] = Text2(kPointWordIds[i]);
    FieldRule(kSwitch, ui::Notify::SelChange, &DLG_04Ein::OnSelchangeSwitch);
  }

 private:
  // "1" leaves cells 4, 6 and 7 unused; "0" gives them back.
  void OnSelchangeSwitch() {
    TakeAll();
    OnSelchangeChoice(kSwitch);
    const std::string& chosen = Value(kSwitch);
    if (chosen == "1" || chosen == "0")
      for (int cell : kSwitchedCells) Value(cell) = chosen == "1" ? "*" : "";
    EnableFields();
    ShowAll();
  }
};

class DLG_04Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_04Seq",
      .idd = 11049,
      .captionId = 1406,
      .resourceCaption = "Ende Sequenz",
      .cx = 700,
      .cy = 70,
      .fields = kSequenceFields,
      .keyFilter = KeyFilterForm::Numeric,
      .hintBoxId = 21441,
      .hintBoxWidth = 160,
      .tabOrder = kOkFirst,
      .layout = {.hintY = 51, .okX = 297, .cancelX = 352},
  };
  DLG_04Seq() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_04Ein> unitRegistration;
LineDialogRegistration<DLG_04Seq> sequenceRegistration;
}  // namespace

}  // namespace editor::smart_m
