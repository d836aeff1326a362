// The line-dialog engine: one form design for every unit, sequence, tool and
// figure line. A dialog class is a field table (LineDialogSpec) plus the few
// rules that are its own; the engine does the rest:
// - labels read from the title line, values from the data line (trimmed);
// - "*" marks an unused field: its control is disabled, "*" is written back;
// - combo boxes filled with their choices, the first entry that begins with
//   the value selected (for an empty value none, or the first entry in a
//   class whose editor fills its lists so); the value changes only when the
//   user selects an entry;
// - focus names ("Wert1" ...) into g_focusField, hints into the hint box;
// - the key filter by the focused field's class (or one form for all fields);
// - OK blanks every written field and writes each value at its first column.
//   Edit boxes take at most their field's width, and a value never runs past
//   its field (unless the field says how far a longer choice may reach), so
//   a line keeps its 131 columns and its other fields.
// - a field with a reach reads, blanks and writes its longer words whole.
// The form (control layout in dialog units) is computed from the field table
// (line_layout.cpp) and registered with the dialog class (LineDialogRegistration).
//
// A dialog class:
//
//   class DLG_07Ein : public editor::LineDialog {
//    public:
//     static const editor::LineDialogSpec kSpec;
//     DLG_07Ein() : LineDialog(kSpec) {}
//   };
//   static editor::LineDialogRegistration<DLG_07Ein> registration;
//
// kSpec and the tables it points to are constexpr: the registration reads them
// while the library is loaded. Its own rules: FieldRule(id, notify, handler) in the constructor replaces the
// engine's handler of a field (a selection rule, a picker on focus); On() binds
// controls outside the table; OnInitAdditions / OnOKAdditions / FilterKeyRule
// add to those steps.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/key_filter.h"
#include "editor/core/record_dialog.h"
#include "ui/dialog_template.h"

namespace editor {

enum class FieldControl {
  Edit,      // edit box
  Combo,     // drop-down combo box with its choice list
  Name,      // disabled edit box (a unit's name): never enabled, never written
  ReadOnly,  // read-only edit box, enabled by EnableFields
};

enum class ChoiceSource {
  Fixed,     // the field's choices
  ToolList,  // g_toolList
};

struct LineField {
  int valueId = 0;
  int labelId = 0;  // 0: no label box
  int column = 0;
  int width = 0;
  FieldControl control = FieldControl::Edit;
  std::string_view focusName = {};  // "" for none
  KeyClass keyClass = KeyClass::Decimal;
  int labelColumn = -1;  // -1: the value's column and width
  int labelWidth = 0;
  int hintId = 0;  // 0: the focus handler sets no hint
  std::string_view hintArg = {};
  std::string_view hintArg2 = {};  // a hint text with two "%s"
  std::span<const std::string_view> choices = {};
  ChoiceSource source = ChoiceSource::Fixed;
  bool sorted = false;   // the combo box keeps its list sorted
  bool written = true;   // OK blanks and writes it
  bool upperCase = false;  // OK writes the value in upper case
  int boxWidth = 0;      // dialog units; 0: 45
  int gapBefore = 0;     // extra dialog units before the control
  bool tabStop = true;   // false: Tab skips the control (a click still focuses it)
  bool hidden = false;   // starts hidden (a variant of the cells that a rule shows)
  bool sharesPlace = false;  // stands on the place of the field before it
  bool exactChoice = false;  // the combo box selects only an entry equal to the value, byte for byte
  bool equalChoice = false;  // only an entry equal to the value without regard to case ("" selects "")
  // A choice field whose longer words run on into columns that belong to no
  // other field (a 4-character side word in a 3-wide field): the columns it
  // may cover. 0: the width. See LineDialog::ReadWidth.
  int reach = 0;
  int blankWidth = 0;  // the columns OK blanks, where more than it reads; 0: the width

  // Table helpers: Edit(3059, 3045, 16, 3, "Wert2").Whole().Box(20)
  constexpr LineField Label(int labelCol, int labelW) const { LineField f = *this; f.labelColumn = labelCol; f.labelWidth = labelW; return f; }
  constexpr LineField Hint(int id, std::string_view arg = {}, std::string_view arg2 = {}) const { LineField f = *this; f.hintId = id; f.hintArg = arg; f.hintArg2 = arg2; return f; }
  constexpr LineField Whole() const { LineField f = *this; f.keyClass = KeyClass::WholeNumber; return f; }
  constexpr LineField Text() const { LineField f = *this; f.keyClass = KeyClass::Text; return f; }
  constexpr LineField Unsigned() const { LineField f = *this; f.keyClass = KeyClass::UnsignedDecimal; return f; }
  constexpr LineField Alphanumeric() const { LineField f = *this; f.keyClass = KeyClass::LettersAndDigits; return f; }
  constexpr LineField Box(int width) const { LineField f = *this; f.boxWidth = width; return f; }
  constexpr LineField Gap(int units) const { LineField f = *this; f.gapBefore = units; return f; }
  constexpr LineField NotWritten() const { LineField f = *this; f.written = false; return f; }
  constexpr LineField Sorted() const { LineField f = *this; f.sorted = true; return f; }
  constexpr LineField UpperCase() const { LineField f = *this; f.upperCase = true; return f; }
  constexpr LineField FromToolList() const { LineField f = *this; f.source = ChoiceSource::ToolList; return f; }
  constexpr LineField NoTabStop() const { LineField f = *this; f.tabStop = false; return f; }
  constexpr LineField Hidden() const { LineField f = *this; f.hidden = true; return f; }
  constexpr LineField SharesPlace() const { LineField f = *this; f.sharesPlace = true; return f; }
  constexpr LineField Exact() const { LineField f = *this; f.exactChoice = true; return f; }
  constexpr LineField Equal() const { LineField f = *this; f.equalChoice = true; return f; }
  constexpr LineField Reaches(int columns) const { LineField f = *this; f.reach = columns; return f; }
  constexpr LineField Blanks(int columns) const { LineField f = *this; f.blankWidth = columns; return f; }
};

constexpr LineField EditField(int valueId, int labelId, int column, int width, std::string_view focusName) {
  return LineField{.valueId = valueId, .labelId = labelId, .column = column, .width = width, .focusName = focusName};
}
constexpr LineField ComboField(int valueId, int labelId, int column, int width, std::string_view focusName,
                               std::span<const std::string_view> choices) {
  return LineField{.valueId = valueId, .labelId = labelId, .column = column, .width = width,
                   .control = FieldControl::Combo, .focusName = focusName, .choices = choices};
}
constexpr LineField NameField(int valueId, int labelId, int column, int width) {
  return LineField{.valueId = valueId, .labelId = labelId, .column = column, .width = width,
                   .control = FieldControl::Name, .written = false};
}
constexpr LineField ReadOnlyField(int valueId, int labelId, int column, int width) {
  return LineField{.valueId = valueId, .labelId = labelId, .column = column, .width = width,
                   .control = FieldControl::ReadOnly};
}

enum class KeyFilterForm {
  ByFocusField,  // the class of the field named by g_focusField; otherNames for any other name
  AllWholeNumber,  // every field a whole-number field, whatever has the focus
  Numeric,       // NumericKeyFilter for every field
};

// Where the form puts its rows (dialog units).
struct LineLayout {
  int left = 15;
  int labelY = 15;
  int valueY = 30;
  int buttonY = 50;
  int hintY = 50;
  int columnGap = 5;
  int defaultBox = 45;
  int rowHeight = 13;
  int comboDropHeight = 60;
  int buttonWidth = 50;
  int buttonHeight = 14;
  int okX = -1;      // -1: OK and Cancel centred side by side
  int cancelX = -1;  // -1: beside OK
  int cancelY = -1;  // -1: buttonY
};

struct LineDialogSpec {
  std::string_view className = {};
  int idd = 0;
  int captionId = 0;
  std::string_view resourceCaption = {};
  int cx = 0;
  int cy = 0;
  std::span<const LineField> fields = {};
  KeyFilterForm keyFilter = KeyFilterForm::ByFocusField;
  // ByFocusField: the class of a focus name that no field of the table has
  // (one left by an earlier dialog, or a field without a name).
  KeyClass otherNames = KeyClass::Decimal;
  bool dropTab = false;  // Tab is dropped too (the end unit)
  int hintBoxId = 0;     // 0: no hint box
  int hintBoxWidth = 0;
  // Controls the table does not describe (a tool list beside the fields).
  std::span<const ui::ControlTemplate> extraControls = {};
  // Tab order by control id; ids not listed follow in form order. Empty: the
  // value controls left to right, then OK and Cancel.
  std::span<const int> tabOrder = {};
  LineLayout layout = {};
  // OK rewrites some lines that it did not change (a marker column, a corner
  // rule): the class proves its round trip on a corpus of well-formed lines,
  // not on the engine test's random ones.
  bool normalizesLines = false;
};

class LineDialog : public RecordDialog {
 public:
  explicit LineDialog(const LineDialogSpec& spec);

  const LineDialogSpec& Spec() const { return spec_; }
  // The value string of a field by its control id ("" for an unknown id).
  std::string& Value(int valueId);
  std::string& Label(int labelId);
  std::string m_hint;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  bool PreTranslateMessage(ui::Message& msg) override;
  void OnOK() override;

  // The caption: the text of captionId; a dialog may format it.
  virtual std::string Caption() const;
  // Enables every field control but the names, then disables each whose value
  // is exactly "*".
  virtual void EnableFields();
  // Fills every combo box of the table and selects by its value.
  virtual void FillCombos();
  // After the labels and values are read, before EnableFields: a dialog may
  // settle values that depend on each other (a variant of its cells).
  virtual void OnValuesRead() {}
  virtual void OnInitAdditions() {}
  virtual void OnOKAdditions() {}
  // After the engine's filter: a dialog may drop a key it lets pass.
  virtual int FilterKeyRule(int key) { return key; }

  // The engine's handlers, for rules that start the same way.
  void OnSelchangeChoice(int valueId);
  void OnSetfocusField(int valueId);
  // Replaces the engine's handler of a field control for one notification.
  void FieldRule(int valueId, ui::Notify notify, std::function<void()> handler);
  template <class D>
  void FieldRule(int valueId, ui::Notify notify, void (D::*handler)()) {
    FieldRule(valueId, notify, std::function<void()>([this, handler] { (static_cast<D*>(this)->*handler)(); }));
  }
  // Runs a picker from a field's focus handler: the field is hidden and shown
  // again first, so the dialog holds no focus while the picker runs and the
  // focus does not come back to the field to open it again.
  int RunFocusPicker(int valueId, ui::Dialog& picker);
  // The thread designation picker from a field's focus handler: it opens on
  // the field's value; on OK the field takes the designation built and every
  // control shows its value string again (nothing is read back first, so
  // text typed elsewhere gives way). Cancel changes nothing.
  bool PickThreadDesignation(int valueId);
  // A pick in a tool list (a combo box of g_toolList entries): the controls
  // are taken into the values, then the chosen entry's four cells of 10
  // columns (name, direction, nominal size, suffix), trimmed, go into the
  // fields `cells` as SetValues puts them. False when nothing is chosen.
  bool TakeToolEntry(int listId, std::span<const int, 4> cells);
  // Selects in a combo box the first entry that begins with the text, without
  // regard to case; an empty text or "*" selects nothing. A field marked
  // Exact selects only an entry equal to the text ("" and "*" included).
  void SelectByValue(int comboId, std::string_view text);
  // The selection of a list just filled: SelectByValue, but an empty text
  // selects the first entry where the class says so (the value stays
  // empty). FillCombos selects by it.
  void SelectFilled(int comboId, std::string_view text);
  // Whether a list filled for an empty value selects its first entry. The
  // engine's filling, that of most editors, selects nothing; an editor that
  // fills otherwise says so in its own classes, so a class borrowed from
  // another editor keeps that editor's filling.
  virtual bool EmptyValueSelectsFirst() const { return false; }
  // A selection rule's presets: each field's value := its value; a combo box
  // shows the first entry that begins with its new value (none for "", "*"
  // or no match), so it never shows an entry the line will not get.
  void SetValues(std::span<const int> valueIds, std::span<const std::string_view> values);

  const LineField* FieldOf(int valueId) const;
  // The columns of the line that a field holds: its reach when they hold one
  // of its choices whole (without regard to case), else its width. So a
  // longer word is read whole and a shorter pick over it leaves no rest,
  // while other text after the field stays the line's.
  static std::size_t ReadWidth(const LineField& field, std::string_view line);
  void ShowAll() { UpdateData(false); }
  void TakeAll() { UpdateData(true); }

 private:
  void Dispatch(int valueId, ui::Notify notify);
  KeyClass FocusedClass() const;

  const LineDialogSpec& spec_;
  std::vector<std::string> labels_;
  std::vector<std::string> values_;
  struct Rule {
    int id;
    ui::Notify notify;
    std::function<void()> handler;
  };
  std::vector<Rule> rules_;
};

// The form of a line dialog, computed from its field table.
ui::DialogTemplate BuildLineTemplate(const LineDialogSpec& spec, std::vector<ui::ControlTemplate>& controls);

// Registers the class for the dispatcher and its form with this library.
void RegisterLineDialog(const LineDialogSpec& spec, RecordDialogFactory make);
template <class D>
struct LineDialogRegistration {
  LineDialogRegistration() {
    RegisterLineDialog(D::kSpec, [] { return std::unique_ptr<RecordDialog>(std::make_unique<D>()); });
  }
};
}  // namespace editor
