#include "editor/core/bau_laden.h"

#include <algorithm>

#include "editor/core/block_rows.h"
#include "editor/core/dispatcher.h"
#include "editor/core/editor_state.h"
#include "editor/core/frame_form.h"
#include "editor/core/graphics_hand_off.h"
#include "editor/core/pickers.h"
#include "orv/abi.h"
#include "platform/diagnostic.h"
#include "platform/files.h"
#include "ui/data_exchange.h"
#include "ui/module.h"

namespace editor {
namespace {

using enum ui::ControlKind;
// Shown only for a frame with a graphics library.
constexpr int kGraphicsButton = 3;

ui::DialogTemplate BuildForm(const EditorFrame& frame, std::vector<ui::ControlTemplate>& controls) {
  const BlockDialogResource& r = frame.dialogs.blockDialog;
  controls = {
      {r.textList, ListBox, 7, 7, 560, 218, "", ui::style::kVScroll},
      {r.codeList, ListBox, 510, 230, 50, 9, "", ui::style::kHidden},
      {r.lineModeGroup, GroupBox, 236, 246, 168, 25, "Zeilenmodus"},
      {r.lineModes[0], RadioButton, 245, 255, 40, 10, "\xE4ndern", ui::style::kGroup},
      {r.lineModes[1], RadioButton, 296, 255, 44, 10, "l\xF6schen"},
      {r.lineModes[2], RadioButton, 348, 255, 48, 10, "einf\xFCgen"},
      {r.toolImport, PushButton, 7, 280, 50, 14, "WKZ Import", ui::style::kGroup},
      {r.toolReset, PushButton, 62, 280, 50, 14, "WKZ Reset"},
      {r.materialImport, PushButton, 122, 280, 50, 14, "MAT Import"},
      {r.materialReset, PushButton, 177, 280, 50, 14, "MAT Reset"},
      {r.seqDelete, PushButton, 239, 280, 50, 14, "SEQ l\xF6schen"},
      {r.seqInsert, PushButton, 294, 280, 50, 14, "SEQ einf\xFCgen"},
      {kGraphicsButton, PushButton, 408, 280, 50, 14, "Grafik", ui::style::kHidden},
      {ui::IDOK, DefPushButton, 463, 280, 50, 14, "OK"},
      {ui::IDCANCEL, PushButton, 518, 280, 50, 14, "Cancel"},
  };
  return {r.idd, "Baustein", 574, 300, controls};
}
FrameForm form(BuildForm);

}  // namespace

DLG_BauLaden::DLG_BauLaden() : ui::Dialog(Frame().dialogs.blockDialog.idd), res_(Frame().dialogs.blockDialog) {
  form.Register();
  for (int mode = 0; mode < 3; ++mode) On(res_.lineModes[mode], ui::Notify::Clicked, [this, mode] { m_lineMode = mode; });
  On(res_.textList, ui::Notify::SelChange, [this] { OnSelchangeBlockList(); });
  On(res_.toolImport, ui::Notify::Clicked, [this] { OnToolImport(); });
  On(res_.toolReset, ui::Notify::Clicked, [this] { OnToolReset(); });
  On(res_.materialImport, ui::Notify::Clicked, [this] { OnMaterialImport(); });
  On(res_.materialReset, ui::Notify::Clicked, [this] { OnMaterialReset(); });
  On(res_.seqDelete, ui::Notify::Clicked, [this] { OnSeqDelete(); });
  On(res_.seqInsert, ui::Notify::Clicked, [this] { OnSeqInsert(); });
  On(kGraphicsButton, ui::Notify::Clicked, [this] { OnGraphics(); });
}

void DLG_BauLaden::DoDataExchange(ui::DataExchange& dx) {
  ui::DDX_Control(dx, res_.textList, m_textList);
  ui::DDX_Radio(dx, res_.lineModes[0], m_lineMode);
}

bool DLG_BauLaden::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  const EditorFrame& frame = Frame();
  const FrameTextIds& ids = frame.textIds;
  SetWindowText(Text(ids.mainCaption));
  const std::pair<int, int> texts[] = {
      {res_.lineModeGroup, ids.lineModeGroup},   {res_.lineModes[0], ids.lineModes[0]},
      {res_.lineModes[1], ids.lineModes[1]},     {res_.lineModes[2], ids.lineModes[2]},
      {res_.toolImport, ids.toolImport},         {res_.toolReset, ids.toolReset},
      {res_.materialImport, ids.materialImport}, {res_.materialReset, ids.materialReset},
      {res_.seqDelete, ids.seqDelete},           {res_.seqInsert, ids.seqInsert},
  };
  for (auto [id, text] : texts) SetDlgItemText(id, Text(text));
  g_planeNew.clear();
  g_planeOld.clear();
  block_ = SplitBlockText(m_blockText);
  for (const BlockRow& row : block_.rows) m_textList.AddString(row.text);

  std::optional<std::size_t> first = FirstCodeRow(block_);
  std::string firstCode = first ? block_.rows[*first].code : std::string();
  if (first) g_unitToolKey = firstCode.substr(0, 2) + "Wkz";
  bool sequenceUnit = first && std::find(frame.sequenceUnitCodes.begin(), frame.sequenceUnitCodes.end(), firstCode) !=
                                   frame.sequenceUnitCodes.end();
  if (sequenceUnit) {
    bool hasRows = std::any_of(block_.rows.begin(), block_.rows.end(), [&](const BlockRow& row) {
      return !row.isVerbatim && std::find(frame.sequenceRowCodes.begin(), frame.sequenceRowCodes.end(), row.code) !=
                                    frame.sequenceRowCodes.end();
    });
    SetSequenceButtons(hasRows);
  } else {
    GetDlgItem(res_.seqDelete).ShowWindow(ui::SW_HIDE);
    GetDlgItem(res_.seqInsert).ShowWindow(ui::SW_HIDE);
  }
  bool changeOnly = first && std::find(frame.changeOnlyUnitCodes.begin(), frame.changeOnlyUnitCodes.end(),
                                       firstCode) != frame.changeOnlyUnitCodes.end();
  for (int radio : res_.lineModes) GetDlgItem(radio).EnableWindow(!changeOnly);
  m_lineMode = 0;
  if (m_camCall) {
    GetDlgItem(res_.materialImport).EnableWindow(false);
    GetDlgItem(res_.materialReset).EnableWindow(false);
  }
  if (!frame.graphicsLibrary.empty()) {
    SetDlgItemText(kGraphicsButton, Text(ids.graphics));
    // Shown for a block with shape lines, and for an empty block.
    bool shapes = block_.rows.empty() || !GraphicsText(block_, frame.graphicsCodes).empty();
    GetDlgItem(kGraphicsButton).ShowWindow(shapes ? ui::SW_SHOW : ui::SW_HIDE);
  }
  ReloadToolList();
  return true;
}

void DLG_BauLaden::OnGraphics() {
  const EditorFrame& frame = Frame();
  if (frame.graphicsLibrary.empty()) return;
  std::string text = GraphicsText(block_, frame.graphicsCodes);
  ShowGraphics(text, text);
}

void DLG_BauLaden::OnOK() {
  m_blockText = JoinBlockText(block_);
  ui::Dialog::OnOK();
}

void DLG_BauLaden::SetSequenceButtons(bool deleteEnabled) {
  GetDlgItem(res_.seqDelete).EnableWindow(deleteEnabled);
  GetDlgItem(res_.seqInsert).EnableWindow(!deleteEnabled);
}

void DLG_BauLaden::ReplaceRow(std::size_t row) {
  // A replaced row is no longer selected, so it can be selected again at once.
  int index = static_cast<int>(row);
  m_textList.DeleteString(index);
  m_textList.InsertString(index, block_.rows[row].text);
}

void DLG_BauLaden::RefreshFrom(std::size_t first) {
  // Rows above `first` stand as they were; the rest are shown anew, from the
  // end, so that a change costs what follows it and no more.
  std::size_t shown = static_cast<std::size_t>(std::max(0, m_textList.GetCount()));
  for (std::size_t i = shown; i > first; --i) m_textList.DeleteString(static_cast<int>(i - 1));
  for (std::size_t i = std::min(first, shown); i < block_.rows.size(); ++i) m_textList.AddString(block_.rows[i].text);
}

void DLG_BauLaden::RenumberLines() {
  std::vector<std::size_t> changed = editor::RenumberLines(block_, Frame().Kinds());
  if (changed.empty()) return;
  // Many changed rows are shown anew in one pass from the first of them.
  if (changed.size() > 8) {
    int sel = m_textList.GetCurSel();
    RefreshFrom(changed.front());
    if (sel >= 0 && static_cast<std::size_t>(sel) < changed.front()) m_textList.SetCurSel(sel);
    return;
  }
  for (std::size_t row : changed) ReplaceRow(row);
}

void DLG_BauLaden::OnSelchangeBlockList() {
  int selected = m_textList.GetCurSel();
  if (Frame().onBlockSelection) Frame().onBlockSelection(block_);
  if (selected < 0) return;
  std::size_t sel = static_cast<std::size_t>(selected);
  if (sel >= block_.rows.size() || block_.rows[sel].IsTitle()) return;
  LineKinds kinds = Frame().Kinds();
  switch (m_lineMode) {
    case 0: {
      LineEditOutcome outcome = EditBlockLine(block_, sel);
      if (outcome.firstChanged < block_.rows.size() || m_textList.GetCount() != static_cast<int>(block_.rows.size()))
        RefreshFrom(std::min(sel, outcome.firstChanged));
      else
        ReplaceRow(sel);
      if (outcome.sequence == LineEditOutcome::Sequence::Added) SetSequenceButtons(true);
      if (outcome.sequence == LineEditOutcome::Sequence::Removed) SetSequenceButtons(false);
      break;
    }
    case 1:
      if (DeleteLine(block_, kinds, sel)) {
        m_textList.DeleteString(selected);
        m_textList.SetCurSel(selected - 1);
      }
      RenumberLines();
      break;
    case 2:
      if (InsertLineAfter(block_, kinds, sel))
        m_textList.InsertString(selected + 1, block_.rows[sel + 1].text);
      RenumberLines();
      break;
    default:
      break;
  }
}

void DLG_BauLaden::OnSeqDelete() {
  if (std::optional<std::size_t> unit = FirstCodeRow(block_)) {
    if (DeleteUnitSequence(block_, Frame().Kinds(), *unit, Frame().unitSequencePrefixes)) RefreshFrom(*unit + 1);
  }
  SetSequenceButtons(false);
}

void DLG_BauLaden::OnSeqInsert() {
  std::optional<std::size_t> unit = FirstCodeRow(block_);
  if (!unit || !InsertUnitSequence(block_, Frame().Kinds(), *unit, Frame().sequenceTemplates)) return;
  RefreshFrom(*unit + 1);
  SetSequenceButtons(true);
}

void DLG_BauLaden::OnToolImport() {
  if (!Frame().toolButtons) return;
  DLG_Import picker;
  picker.m_kind = "WKZ";
  picker.DoModal();
  ReloadToolList();
}

void DLG_BauLaden::OnToolReset() {
  if (!Frame().toolButtons) return;
  if (!platform::DeleteFile(Frame().toolDataFile)) EditorMessage(Frame().textIds.cannotDelete);
  ReloadToolList();
}

void DLG_BauLaden::OnMaterialImport() {
  if (!Frame().materialImportButton) return;
  DLG_Import picker;
  picker.m_kind = "MAT";
  picker.DoModal();
}

void DLG_BauLaden::OnMaterialReset() {
  if (!platform::DeleteFile(Frame().materialImportFile)) EditorMessage(Frame().textIds.cannotDelete);
}

std::string RunBlockEditor(std::string_view blockText, bool camCall) {
  ui::ModuleScope scope;
  try {
    DLG_BauLaden dialog;
    dialog.m_blockText = std::string(blockText);
    dialog.m_lineMode = 0;
    dialog.m_camCall = camCall;
    if (dialog.DoModal() == ui::IDOK) return dialog.m_blockText;
  } catch (const std::exception& e) {
    platform::Diagnostic(std::string("block editor: ") + e.what() + "; the block is returned unchanged");
  }
  return std::string(blockText);
}

char* BlockEditorEntry(const char* blockText, bool camCall) {
  return orv::NewResultString(RunBlockEditor(orv::ArgumentString(blockText), camCall));
}

bool EditorApp::InitInstance() {
  StartEditorLibrary(frame_);
  return true;
}

}  // namespace editor
