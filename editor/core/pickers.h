// The pickers of the block editor: the value list (material names), the
// import picker (a machine's tool or material file) and the thread
// designation picker. Their ids and list styles are the editor's
// (EditorFrame::dialogs).
#pragma once
#include <array>
#include <string>

#include "editor/core/editor_frame.h"

#include "ui/controls.h"
#include "ui/dialog.h"

namespace editor {

// The caller sets g_listKind and m_kind to "MAT" (material names) and takes
// m_result after OK: the selected name, "" when none is selected. A caller
// that sets m_manualValue to "0" offers an edit box too: a value typed there
// (other than "0") is taken instead of the list.
class DLG_Liste : public ui::Dialog {
 public:
  DLG_Liste();
  std::string m_result;
  std::string m_kind = "Wertliste";
  std::string m_manualValue;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  bool PreTranslateMessage(ui::Message& msg) override;
  void OnOK() override;

 private:
  const ValueListResource& res_;
  ui::ListBox m_list;
};

// The caller sets m_kind; OK copies the chosen machine's file for it (or says
// that there is none) and closes the picker either way.
class DLG_Import : public ui::Dialog {
 public:
  DLG_Import();
  std::string m_path;
  std::string m_kind;  // "WKZ" or "MAT"

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  void LoadMachineList();
  void OnSelchangeMachineList();
  void CopyToolData();
  void CopyMaterialData();
  void CopyData(std::string_view target, int missingText);
  const ImportResource& res_;
  ui::ListBox m_machineList;
};

// The caller sets m_result to the field's designation and takes it back
// after OK: one built in this run, or the one passed in.
class DLG_Gewinde : public ui::Dialog {
 public:
  DLG_Gewinde();
  std::string m_result;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;

 private:
  void OnKind(int kind);
  void OnTakeSelection();
  // The input controls: metric size, UN fraction, size and threads, UN
  // number, pipe fraction and size.
  std::array<int, 7> Inputs() const;
  const ThreadPickerResource& res_;
  std::string m_metricSize, m_unFraction, m_unSize, m_unThreads, m_unNumber, m_pipeFraction, m_pipeSize;
  int m_threadKind = 0;
};

// A message of the editor: its text, OK and the exclamation icon.
void EditorMessage(int textId);

}  // namespace editor
