// Turning unit lines 30 to 37: the unit name, the machining side at 17 and
// the unit's own fields on a grid of 10 columns. A change of side changes
// nothing else, and no plane or unit globals are set. The classes take their
// field table: the 640MT Pro editor builds them with its own.
#pragma once
#include <span>
#include <string_view>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"
#include "ui/controls.h"

namespace editor {

// The side words are the five tool direction words.
constexpr LineField TurningSide(int valueId, int labelId) {
  return ComboField(valueId, labelId, 17, 7, "Wert2", kDirections);
}
constexpr LineField TurningCell(int valueId, int labelId, int column, std::string_view focusName) {
  return EditField(valueId, labelId, column, 10, focusName);
}
constexpr LineDialogSpec TurningUnitSpec(std::string_view className, int idd, int captionId,
                                         std::string_view resourceCaption, int cx, std::span<const LineField> fields,
                                         std::span<const int> tabOrder = {}) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = resourceCaption,
          .cx = cx, .cy = 70, .fields = fields, .tabOrder = tabOrder};
}

#define ORV_TURNING_UNIT(NAME)                                                  \
  class NAME : public LineDialog {                                              \
   public:                                                                      \
    static const LineDialogSpec kSpec; /* the Matrix I editor's */              \
    explicit NAME(const LineDialogSpec& spec = kSpec) : LineDialog(spec) {}     \
  };
ORV_TURNING_UNIT(DLG_30Ein)
ORV_TURNING_UNIT(DLG_31Ein)
ORV_TURNING_UNIT(DLG_32Ein)
ORV_TURNING_UNIT(DLG_33Ein)
ORV_TURNING_UNIT(DLG_34Ein)
ORV_TURNING_UNIT(DLG_35Ein)
ORV_TURNING_UNIT(DLG_36Ein)
#undef ORV_TURNING_UNIT

// T.GBO: the thread designation at column 34 cannot be typed. Every focus on
// it opens the picker when the unit's name is "T.GBO" (compared exactly), and
// the focus then moves on to the field at 44 so that it does not reopen. The
// T Plus tapping unit is this class with its own thread field.
struct TappingThread {
  int column = 34;       // the thread designation
  int afterColumn = 44;  // the field that takes the focus after the picker
  std::string_view unitName = "T.GBO";
};

class DLG_37Ein : public LineDialog {
 public:
  static const LineDialogSpec kSpec;  // the Matrix I editor's
  // keepsTypedText: the boxes are taken into the values before the picker
  // opens, so its OK does not undo what was typed elsewhere.
  explicit DLG_37Ein(const LineDialogSpec& spec = kSpec, bool keepsTypedText = false, TappingThread thread = {})
      : LineDialog(spec), keepsTypedText_(keepsTypedText), unitName_(thread.unitName) {
    for (const LineField& field : spec.fields) {
      if (field.control == FieldControl::Name) name_ = field.valueId;
      if (field.column == thread.column) thread_ = field.valueId;
      if (field.column == thread.afterColumn) after_ = field.valueId;
    }
    FieldRule(thread_, ui::Notify::SetFocus, &DLG_37Ein::OnSetfocusThreadField);
  }

 private:
  void OnSetfocusThreadField() {
    OnSetfocusField(thread_);
    if (Value(name_) != unitName_) return;
    if (keepsTypedText_) TakeAll();
    PickThreadDesignation(thread_);
    GetDlgItem(after_).SetFocus();
  }

  bool keepsTypedText_;
  std::string_view unitName_;
  int name_ = 0, thread_ = 0, after_ = 0;
};

}  // namespace editor
