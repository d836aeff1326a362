#include "camlink/engine/block_options.h"

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_bau_laden.h"

namespace camlink {

void BlockOptions::TemplateRow(DLG_BauLaden&, int, const std::string&) {}

namespace {

constexpr int kTransitionsBox = 1005;
constexpr int kXyOutputBox = 1006;

using enum ui::ControlKind;
constexpr ui::ControlTemplate kControls[] = {
    {kTransitionsBox, CheckBox, 7, 232, 70, 10, "\xDC" "berg\xE4" "nge", ui::style::kHidden},
    {kXyOutputBox, CheckBox, 85, 232, 70, 10, "XY Ausgabe", ui::style::kHidden},
};
constexpr std::pair<int, int> kLabels[] = {{kTransitionsBox, 1150}, {kXyOutputBox, 1151}};

class Turning : public BlockOptions {
 public:
  std::span<const ui::ControlTemplate> Controls() const override { return kControls; }
  std::span<const std::pair<int, int>> Labels() const override { return kLabels; }

  void Bind(DLG_BauLaden& dialog) override {
    dialog.OnClick(kTransitionsBox, [this, &dialog] {
      dialog.UpdateData(true);
      State().transitions = m_transitionsCheck == 1;
      dialog.UpdateData(false);
    });
    dialog.OnClick(kXyOutputBox, [this, &dialog] {
      dialog.UpdateData(true);
      State().xyOutput = m_xyOutputCheck == 1;
      dialog.UpdateData(false);
    });
  }

  void Start(DLG_BauLaden&) override {
    State().xyOutput = false;
    State().transitions = false;
  }

  void Exchange(ui::DataExchange& dx) override {
    ui::DDX_Check(dx, kXyOutputBox, m_xyOutputCheck);
    ui::DDX_Check(dx, kTransitionsBox, m_transitionsCheck);
  }

  // The last template row whose unit has a rule decides the boxes.
  void TemplateRow(DLG_BauLaden& dialog, int unit, const std::string& text) override {
    const OptionRow* rule = nullptr;
    for (const OptionRow& row : Profile().options)
      if (row.units.Holds(unit)) rule = &row;
    if (rule == nullptr) return;
    ui::Control transitionsBox = dialog.GetDlgItem(kTransitionsBox), xyBox = dialog.GetDlgItem(kXyOutputBox);
    // A cleared flag also clears its box, so that a box shown again never
    // claims an option that is off.
    auto clearTransitions = [&] {
      State().transitions = false;
      m_transitionsCheck = 0;
      dialog.CheckDlgButton(kTransitionsBox, 0);
    };
    switch (rule->options) {
      case UnitOptions::Transitions:
        xyBox.ShowWindow(ui::SW_HIDE);
        m_xyOutputCheck = 0;
        State().blockPlane = Profile().planeWord(unit, text);
        if (InPlaneSet(rule->planes, State().blockPlane)) {
          transitionsBox.ShowWindow(ui::SW_SHOW);
        } else {
          transitionsBox.ShowWindow(ui::SW_HIDE);
          clearTransitions();
        }
        break;
      case UnitOptions::XyOutput:
        transitionsBox.ShowWindow(ui::SW_HIDE);
        clearTransitions();
        State().blockPlane = Profile().planeWord(unit, text);
        if (InPlaneSet(rule->planes, State().blockPlane)) {
          xyBox.ShowWindow(ui::SW_SHOW);
        } else {
          xyBox.ShowWindow(ui::SW_HIDE);
          m_xyOutputCheck = 0;
        }
        break;
      case UnitOptions::None:
        xyBox.ShowWindow(ui::SW_HIDE);
        transitionsBox.ShowWindow(ui::SW_HIDE);
        m_xyOutputCheck = 0;
        clearTransitions();
        break;
    }
  }

 private:
  int m_xyOutputCheck = 0;
  int m_transitionsCheck = 0;
};

}  // namespace

std::unique_ptr<BlockOptions> TurningOptions() { return std::make_unique<Turning>(); }

}  // namespace camlink
