// General units: common unit (its material from the value list), the three
// blank-contour units, M-code unit and end unit.
#include <array>

#include "editor/core/dialogs/m_code_fields.h"
#include "editor/core/dialogs/material_unit_dialog.h"
#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "editor/core/line_dialog_variant.h"
#include "editor/t_plus/dialogs/end_unit_fields.h"
#include "platform/format.h"

namespace editor::t2 {
namespace {

constexpr int kMaterial = 3013;

// The material field is first in the tab order: the value list opens as
// soon as the dialog does.
constexpr LineField kCommonFields[] = {
    EditField(kMaterial, 3005, 8, 10, "Wert1"),
    EditField(3014, 3006, 18, 10, "Wert2"),
    EditField(3015, 3007, 28, 10, "Wert3"),
    EditField(3016, 3008, 38, 10, "Wert4"),
    EditField(3017, 3009, 48, 10, "Wert5").Whole(),
    EditField(3018, 3010, 58, 10, "Wert6"),
    EditField(3019, 3011, 68, 10, "Wert7"),
    EditField(3020, 3012, 78, 10, "Wert8"),
};

// A blank-contour unit: the unit's name, then six decimal fields every 15
// columns from 24. Heading and field ids alternate from `firstHeading`.
constexpr std::array<LineField, 7> BlankContourFields(int nameField, int nameHeading, int firstHeading) {
  std::array<LineField, 7> fields{NameField(nameField, nameHeading, 6, 10)};
  constexpr const char* kNames[] = {"Wert2", "Wert3", "Wert4", "Wert5", "Wert6", "Wert7"};
  for (int i = 0; i < 6; ++i)
    fields[static_cast<std::size_t>(i) + 1] =
        EditField(firstHeading + 2 * i + 1, firstHeading + 2 * i, 24 + 15 * i, 10, kNames[i]);
  return fields;
}
constexpr auto kOuter1Fields = BlankContourFields(16000, 16001, 16002);
constexpr auto kOuter2Fields = BlankContourFields(16015, 16014, 16016);
constexpr auto kInnerFields = BlankContourFields(16029, 16028, 16030);

constexpr auto kEndFields = turning_family::EndUnitFields({.name = 6, .nameWidth = 10, .heading = 6, .headingWidth = 10,
                                                           .first = 19});

constexpr LineDialogSpec BlankContourSpec(std::string_view className, int idd, int captionId,
                                          std::span<const LineField> fields) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = "ROTK", .cx = 400,
          .cy = 70, .fields = fields};
}

// Caption text 1689 or 1690, formatted with the contour's number where it has one.
class BlankContourDialog : public LineDialog {
 protected:
  BlankContourDialog(const LineDialogSpec& spec, std::string_view number) : LineDialog(spec), number_(number) {}
  std::string Caption() const override { return platform::FormatText(Text(Spec().captionId), {number_}); }

 private:
  std::string_view number_;
};

}  // namespace

class DLG_80Ein : public MaterialUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec{.className = "DLG_80Ein", .idd = 3001, .captionId = 1401,
                                .resourceCaption = "Allg Einh", .cx = 425, .cy = 70, .fields = kCommonFields};
  DLG_80Ein() : MaterialUnitDialog(kSpec, kMaterial) {}
};

class DLG_81Ein : public BlankContourDialog {
 public:
  static constexpr LineDialogSpec kSpec = BlankContourSpec("DLG_81Ein", 3003, 1689, kOuter1Fields);
  DLG_81Ein() : BlankContourDialog(kSpec, " 1") {}
};

class DLG_82Ein : public BlankContourDialog {
 public:
  static constexpr LineDialogSpec kSpec = BlankContourSpec("DLG_82Ein", 3004, 1689, kOuter2Fields);
  DLG_82Ein() : BlankContourDialog(kSpec, " 2") {}
};

class DLG_83Ein : public BlankContourDialog {
 public:
  static constexpr LineDialogSpec kSpec = BlankContourSpec("DLG_83Ein", 3005, 1690, kInnerFields);
  DLG_83Ein() : BlankContourDialog(kSpec, "") {}
};

// M-code and end unit: the engine's class on their tables.
namespace {
constexpr LineDialogSpec k8EEin = MCodeUnitSpec("DLG_8EEin", 11020);
constexpr LineDialogSpec k8FEin{.className = "DLG_8FEin", .idd = 11021, .captionId = 1405,
                                .resourceCaption = "ENDE", .cx = 400, .cy = 70, .fields = kEndFields,
                                .dropTab = true};
LineDialogVariant<LineDialog> registration8E(k8EEin);
LineDialogVariant<LineDialog> registration8F(k8FEin);
LineDialogRegistration<DLG_80Ein> registration80;
LineDialogRegistration<DLG_81Ein> registration81;
LineDialogRegistration<DLG_82Ein> registration82;
LineDialogRegistration<DLG_83Ein> registration83;
}  // namespace

}  // namespace editor::t2
