// The thread designation picker: kind and size in, designation out.
#include <array>

#include "editor/core/editor_state.h"
#include "editor/core/frame_form.h"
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
ui::DialogTemplate BuildForm(const EditorFrame& frame, std::vector<ui::ControlTemplate>& controls) {
  const ThreadPickerResource& r = frame.dialogs.threadPicker;
  unsigned combo = (r.sortedLists ? st::kSort : 0u) | st::kDisabled;
  int w = r.kindWidth;
  controls = {
      {r.metricSize, Edit, 107, 20, 74, 12, "", st::kGroup},
      {r.unFraction, ComboBox, 107, 40, 35, 90, "", combo},
      {r.unSize, Edit, 150, 40, 25, 12, "", st::kDisabled},
      {r.unThreads, Edit, 190, 40, 25, 12, "", st::kDisabled},
      {r.unNumber, ComboBox, 107, 60, 35, 90, "", combo},
      {r.pipeFraction, ComboBox, 107, 95, 35, 90, "", combo},
      {r.pipeSize, Edit, 150, 95, 25, 12, "", st::kDisabled},
      {r.take, PushButton, 205, 76, 104, 14, "Auswahl \xFC" "bernehmen"},
      {r.result, Edit, 250, 96, 59, 12, "", st::kReadOnly},
      {ui::IDOK, DefPushButton, 205, 116, 50, 14, "OK", st::kDisabled},
      {ui::IDCANCEL, PushButton, 259, 116, 50, 14, "Cancel"},
      {r.kindGroup, GroupBox, 7, 7, 90, 120, "Gewindearten"},
      {r.kinds[0], RadioButton, 15, 20, w, 10, "Metrisch", kRadio | st::kGroup},
      {r.kinds[1], RadioButton, 15, 40, w, 10, "UN Regel", kRadio},
      {r.kinds[2], RadioButton, 15, 60, w, 10, "UN Nummerierung", kRadio},
      {r.kinds[3], RadioButton, 15, 80, w, 10, "Rohr Regel", kRadio},
      {r.kinds[4], RadioButton, 15, 95, w, 10, "Rohr Fein", kRadio},
      {r.kinds[5], RadioButton, 15, 110, w, 10, "Rohr Standard", kRadio},
      {-1, Static, 180, 42, 8, 8, "-", st::kGroup},
      {r.resultLabel, Static, 205, 98, 40, 8, "Ergebnis:"},
  };
  return {r.idd, "Auswahl Gewindetyp", 316, 137, controls};
}
FrameForm form(BuildForm);

// The inputs in the order of Inputs(); a kind's row enables a set of them and
// refills the combo box among them, if it has one.
enum Input { kMetricSize, kUnFraction, kUnSize, kUnThreads, kUnNumber, kPipeFraction, kPipeSize, kInputCount };
constexpr unsigned Bit(Input input) { return 1u << input; }
struct KindRow {
  int combo;  // an Input, or -1
  unsigned enabled;
};
constexpr unsigned kPipe = Bit(kPipeFraction) | Bit(kPipeSize);
constexpr KindRow kKinds[] = {
    {-1, Bit(kMetricSize)},
    {kUnFraction, Bit(kUnFraction) | Bit(kUnSize) | Bit(kUnThreads)},
    {kUnNumber, Bit(kUnNumber)},
    {kPipeFraction, kPipe},
    {kPipeFraction, kPipe},
    {kPipeFraction, kPipe},
};

}  // namespace

DLG_Gewinde::DLG_Gewinde() : ui::Dialog(Frame().dialogs.threadPicker.idd), res_(Frame().dialogs.threadPicker) {
  form.Register();
  for (int kind = 0; kind < 6; ++kind) On(res_.kinds[kind], ui::Notify::Clicked, [this, kind] { OnKind(kind); });
  // A selection takes the entry into its member at once.
  for (std::pair<int, std::string*> field :
       {std::pair{res_.unFraction, &m_unFraction}, {res_.unNumber, &m_unNumber}, {res_.pipeFraction, &m_pipeFraction}})
    On(field.first, ui::Notify::SelChange, [this, id = field.first, member = field.second] {
      ui::ComboBox combo(this, id);
      *member = combo.GetLBText(combo.GetCurSel());
    });
  On(res_.take, ui::Notify::Clicked, [this] { OnTakeSelection(); });
}

std::array<int, 7> DLG_Gewinde::Inputs() const {
  return {res_.metricSize, res_.unFraction, res_.unSize, res_.unThreads, res_.unNumber, res_.pipeFraction, res_.pipeSize};
}

void DLG_Gewinde::DoDataExchange(ui::DataExchange& dx) {
  ui::DDX_Text(dx, res_.result, m_result);
  ui::DDX_Text(dx, res_.metricSize, m_metricSize);
  ui::DDX_Text(dx, res_.unFraction, m_unFraction);
  ui::DDX_Text(dx, res_.unSize, m_unSize);
  ui::DDX_Text(dx, res_.unThreads, m_unThreads);
  ui::DDX_Text(dx, res_.unNumber, m_unNumber);
  ui::DDX_Text(dx, res_.pipeFraction, m_pipeFraction);
  ui::DDX_Text(dx, res_.pipeSize, m_pipeSize);
  ui::DDX_Radio(dx, res_.kinds[0], m_threadKind);
}

bool DLG_Gewinde::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  const FrameTextIds& ids = Frame().textIds;
  SetWindowText(Text(ids.threadCaption));
  SetDlgItemText(res_.kindGroup, Text(ids.threadKinds));
  for (int kind = 0; kind < 6; ++kind) SetDlgItemText(res_.kinds[kind], Text(ids.threadKindNames[kind]));
  SetDlgItemText(res_.take, Text(ids.threadTake));
  SetDlgItemText(res_.resultLabel, Text(ids.threadResult));
  OnKind(0);
  return true;
}

void DLG_Gewinde::OnKind(int kind) {
  m_threadKind = kind;
  const KindRow& row = kKinds[kind];
  std::array<int, 7> inputs = Inputs();
  if (row.combo >= 0) {
    ui::ComboBox combo(this, inputs[row.combo]);
    combo.ResetContent();
    std::span<const std::string_view> entries = row.combo == kUnNumber ? UnNumberedSizes() : ThreadFractions();
    for (std::string_view entry : entries) combo.AddString(entry);
    const std::string& member = row.combo == kUnFraction ? m_unFraction
                                : row.combo == kUnNumber ? m_unNumber
                                                         : m_pipeFraction;
    if (!member.empty()) combo.SelectString(-1, member);
  }
  for (int input = 0; input < kInputCount; ++input) GetDlgItem(inputs[input]).EnableWindow((row.enabled >> input) & 1u);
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
