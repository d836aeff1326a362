// The output dialog: the machine (from the machine list), the program number
// and the output format; OK gives the path of the program file.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "camlink/engine/addin_state.h"
#include "ui/controls.h"
#include "ui/dialog.h"

namespace camlink {

inline constexpr int kDateiSchreibenIdd = 19007;

class DLG_DateiSchreiben : public ui::Dialog {
 public:
  DLG_DateiSchreiben();

  std::string m_programNumber;
  std::string m_folder;
  std::string m_outputPath;
  int m_format = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  void LoadMachineList();
  void OnSelchangeMachineList();
  std::string FolderOf(const std::string& name) const;

  ui::ListBox m_machineList;
};

// The machines of a machine list's "[Maschinen]" sections, in the table as
// the system keeps it: each section stores from entry 0 again. The names in
// file order go to `shown`.
std::vector<Machine> ReadMachineList(const std::vector<std::string>& lines, std::vector<std::string>* shown);

// The output dialog's resource: with the format group, or without it for an
// add-in that converts nothing.
void RegisterOutputDialog(bool withFormats);

// A program number that can be part of a file name: letters, digits, "_"
// and "-".
bool IsPlainName(std::string_view text);

}  // namespace camlink
