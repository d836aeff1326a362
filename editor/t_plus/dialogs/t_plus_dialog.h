// What the T Plus line dialogs share beyond the engine: the form width from
// the field table, the specs of unit and sequence forms, this editor's
// choice filling, combo boxes filled anew whenever a rule fills them, and a
// choice at 16 that presets other fields.
#pragma once
#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"
#include "ui/controls.h"

namespace editor::t_plus {

// The fields left to right with their gaps and a margin; OK and Cancel
// below, centred, beside the hint box.
constexpr int FormWidth(std::span<const LineField> fields, int hintBoxWidth = 0) {
  LineLayout at;
  int x = at.left;
  for (const LineField& field : fields)
    if (!field.sharesPlace) x += field.gapBefore + (field.boxWidth > 0 ? field.boxWidth : at.defaultBox) + at.columnGap;
  // OK and Cancel are centred; the hint box stands left of them.
  int side = at.left + (hintBoxWidth > 0 ? hintBoxWidth + at.columnGap : 0);
  return std::max(x + at.left, 2 * side + 2 * at.buttonWidth + at.columnGap);
}

// A unit form: no hint box.
constexpr LineDialogSpec UnitSpec(std::string_view className, int idd, int captionId, std::string_view caption,
                                  std::span<const LineField> fields, KeyClass otherNames = KeyClass::Decimal) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = caption,
          .cx = FormWidth(fields), .cy = 70, .fields = fields, .otherNames = otherNames};
}
// A sequence form with its hint box.
constexpr LineDialogSpec SequenceSpec(std::string_view className, int idd, int captionId, std::string_view caption,
                                      std::span<const LineField> fields, int hintBoxId, int hintBoxWidth) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = caption,
          .cx = FormWidth(fields, hintBoxWidth), .cy = 70, .fields = fields, .hintBoxId = hintBoxId,
          .hintBoxWidth = hintBoxWidth};
}

// This editor's choice filling: a list filled for an empty value shows its
// first entry (the value stays empty, so OK writes blanks). This editor's
// own dialogs are of such a class; a dialog that is another editor's class
// (or the engine's, as the other editors' are) fills as that editor does.
template <class Base = LineDialog>
class TPlusFilling : public Base {
 protected:
  using Base::Base;
  bool EmptyValueSelectsFirst() const override { return true; }
};
using TPlusDialog = TPlusFilling<>;

// Each run of FillCombos empties every list first, so that a selection
// rule may run it again.
class RefillingDialog : public TPlusDialog {
 protected:
  using TPlusDialog::TPlusDialog;
  void FillCombos() override {
    for (const LineField& field : Spec().fields)
      if (field.control == FieldControl::Combo) ui::ComboBox(this, field.valueId).ResetContent();
    LineDialog::FillCombos();
  }
};

// The choice at 16 presets the target fields; the values are shown again
// (what was typed since the last exchange gives way). Base is the class the
// rule is added to; it takes the LineDialogSpec first and then `args`.
template <std::size_t N, class Base = TPlusDialog>
class KindRuleUnit : public Base {
 protected:
  template <class... Args>
  KindRuleUnit(const LineDialogSpec& spec, int kindId, std::span<const int, N> targets,
               std::span<const Preset<N>> presets, Args&&... args)
      : Base(spec, std::forward<Args>(args)...), kindId_(kindId), targets_(targets), presets_(presets) {
    this->FieldRule(kindId, ui::Notify::SelChange, &KindRuleUnit::OnSelchangeKind);
  }

 private:
  void OnSelchangeKind() {
    this->OnSelchangeChoice(kindId_);
    this->SetValues(targets_, FindPreset<N>(presets_, this->Value(kindId_))->values);
    this->EnableFields();
    this->ShowAll();
  }
  int kindId_;
  std::span<const int, N> targets_;
  std::span<const Preset<N>> presets_;
};

}  // namespace editor::t_plus
