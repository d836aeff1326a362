// The thread designation picker: kind and size in, designation out.
#include "editor/core/editor_state.h"
#include "editor/core/pickers.h"
#include "editor/core/thread_designation.h"
#include "platform/format.h"
#include "ui/data_exchange.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace editor {
namespace {

using enum ui::ControlKind;
namespace st = ui::style;
constexpr unsigned kRadio = st::kNoTabStop;
// The metric size box comes first in the tab order; the radio buttons are no
// tab stops.
constexpr ui::ControlTemplate kControls[] = {
    {3095, Edit, 107, 20, 74, 12, "", st::kGroup},
    {3096, ComboBox, 107, 40, 35, 90, "", st::kSort | st::kDisabled},
    {3099, Edit, 150, 40, 25, 12, "", st::kDisabled},
    {3100, Edit, 190, 40, 25, 12, "", st::kDisabled},
    {3097, ComboBox, 107, 60, 35, 90, "", st::kSort | st::kDisabled},
    {3098, ComboBox, 107, 95, 35, 90, "", st::kSort | st::kDisabled},
    {3101, Edit, 150, 95, 25, 12, "", st::kDisabled},
    {3102, PushButton, 205, 76, 104, 14, "Auswahl \xFC" "bernehmen"},
    {3103, Edit, 250, 96, 59, 12, "", st::kReadOnly},
    {ui::IDOK, DefPushButton, 205, 116, 50, 14, "OK", st::kDisabled},
    {ui::IDCANCEL, PushButton, 259, 116, 50, 14, "Cancel"},
    {4224, GroupBox, 7, 7, 90, 120, "Gewindearten"},
    {3089, RadioButton, 15, 20, 70, 10, "Metrisch", kRadio | st::kGroup},
    {3090, RadioButton, 15, 40, 70, 10, "UN Regel", kRadio},
    {3091, RadioButton, 15, 60, 70, 10, "UN Nummerierung", kRadio},
    {3092, RadioButton, 15, 80, 70, 10, "Rohr Regel", kRadio},
    {3093, RadioButton, 15, 95, 70, 10, "Rohr Fein", kRadio},
    {3094, RadioButton, 15, 110, 70, 10, "Rohr Standard", kRadio},
    {-1, Static, 180, 42, 8, 8, "-", st::kGroup},
    {4225, Static, 205, 98, 40, 8, "Ergebnis:"},
};
constexpr ui::DialogTemplate kTemplates[] = {{3008, "Auswahl Gewindetyp", 316, 137, kControls}};
ui::TemplateRegistration registration(kTemplates);

constexpr int kInputs[] = {3095, 3096, 3097, 3098, 3099, 3100, 3101};

// Per kind: the combo box refilled (0 none) and the inputs enabled.
struct KindRow {
  int combo;
  int enabled[3];
};
constexpr KindRow kKinds[] = {
    {0, {3095}}, {3096, {3096, 3099, 3100}}, {3097, {3097}},
    {3098, {3098, 3101}}, {3098, {3098, 3101}}, {3098, {3098, 3101}},
};

}  // namespace

DLG_Gewinde::DLG_Gewinde() : ui::Dialog(3008) {
  for (int kind = 0; kind < 6; ++kind) On(3089 + kind, ui::Notify::Clicked, [this, kind] { OnKind(kind); });
  // A selection takes the entry into its member at once.
  for (auto [id, member] : {std::pair{3096, &m_unFraction}, {3097, &m_unNumber}, {3098, &m_pipeFraction}})
    On(id, ui::Notify::SelChange, [this, id, member] {
      ui::ComboBox combo(this, id);
      *member = combo.GetLBText(combo.GetCurSel());
    });
  On(3102, ui::Notify::Clicked, [this] { OnTakeSelection(); });
}

void DLG_Gewinde::DoDataExchange(ui::DataExchange& dx) {
  ui::DDX_Text(dx, 3103, m_result);
  ui::DDX_Text(dx, 3095, m_metricSize);
  ui::DDX_Text(dx, 3096, m_unFraction);
  ui::DDX_Text(dx, 3099, m_unSize);
  ui::DDX_Text(dx, 3100, m_unThreads);
  ui::DDX_Text(dx, 3097, m_unNumber);
  ui::DDX_Text(dx, 3098, m_pipeFraction);
  ui::DDX_Text(dx, 3101, m_pipeSize);
  ui::DDX_Radio(dx, 3089, m_threadKind);
}

bool DLG_Gewinde::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  const FrameTextIds& ids = Frame().textIds;
  SetWindowText(Text(ids.threadCaption));
  SetDlgItemText(4224, Text(ids.threadKinds));
  for (int kind = 0; kind < 6; ++kind) SetDlgItemText(3089 + kind, Text(ids.threadKindNames[kind]));
  SetDlgItemText(3102, Text(ids.threadTake));
  SetDlgItemText(4225, Text(ids.threadResult));
  OnKind(0);
  return true;
}

void DLG_Gewinde::OnKind(int kind) {
  m_threadKind = kind;
  const KindRow& row = kKinds[kind];
  if (row.combo != 0) {
    ui::ComboBox combo(this, row.combo);
    combo.ResetContent();
    std::span<const std::string_view> entries = row.combo == 3097 ? UnNumberedSizes() : ThreadFractions();
    for (std::string_view entry : entries) combo.AddString(entry);
    const std::string& member = row.combo == 3096 ? m_unFraction : row.combo == 3097 ? m_unNumber : m_pipeFraction;
    if (!member.empty()) combo.SelectString(-1, member);
  }
  for (int id : kInputs) {
    bool on = false;
    for (int enabled : row.enabled) on = on || enabled == id;
    GetDlgItem(id).EnableWindow(on);
  }
  GetDlgItem(ui::IDOK).EnableWindow(false);
}

void DLG_Gewinde::OnTakeSelection() {
  UpdateData(true);
  ThreadKind kind = static_cast<ThreadKind>(m_threadKind < 0 || m_threadKind > 5 ? 0 : m_threadKind);
  ThreadInputs in{m_metricSize, m_unFraction, m_unSize, m_unThreads, m_unNumber, m_pipeFraction, m_pipeSize};
  if (std::optional<std::string> designation = BuildThreadDesignation(kind, in)) {
    m_result = *designation;
  } else {
    ui::MessageBox(platform::FormatText(Text(Frame().textIds.threadIncomplete), {ThreadKindSuffix(kind)}),
                   Frame().applicationName, ui::MB_OK, ui::MB_ICONEXCLAMATION);
  }
  UpdateData(false);
  GetDlgItem(ui::IDOK).EnableWindow(true);
}

}  // namespace editor
