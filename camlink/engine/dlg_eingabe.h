// The one-number input dialog of the pickers (spline step, Y offsets).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "ui/dialog.h"

namespace camlink {

inline constexpr int kEingabeIdd = 19002;

class DLG_Eingabe : public ui::Dialog {
 public:
  DLG_Eingabe() : ui::Dialog(kEingabeIdd) {}
  std::string m_prompt;
  double m_value = 0.0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
};

// Shows the dialog with the prompt; the value confirmed with OK, nothing on
// cancel.
std::optional<double> AskNumber(std::string_view prompt);

}  // namespace camlink
