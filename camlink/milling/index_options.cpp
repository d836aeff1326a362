#include "camlink/milling/index_options.h"

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_bau_laden.h"
#include "camlink/milling/milling_profile.h"

namespace camlink {
namespace {

constexpr int kIndexBox = 19002;
constexpr int kHorizontal = 19003;
constexpr int kVariaxis = 19004;
constexpr int kLayoutGroup = 19007;

using enum ui::ControlKind;
constexpr ui::ControlTemplate kIndexBoxOnly[] = {
    {kIndexBox, CheckBox, 7, 232, 70, 10, "Index aus"},
};
constexpr ui::ControlTemplate kWithLayouts[] = {
    {kIndexBox, CheckBox, 7, 232, 70, 10, "Index aus"},
    {kLayoutGroup, GroupBox, 85, 226, 110, 22, "Index"},
    {kHorizontal, RadioButton, 91, 236, 48, 10, "HCN", ui::style::kGroup | ui::style::kDisabled},
    {kVariaxis, RadioButton, 141, 236, 48, 10, "VRX", ui::style::kDisabled},
};
constexpr std::pair<int, int> kIndexLabel[] = {{kIndexBox, 1102}};
constexpr std::pair<int, int> kLabelsWithLayouts[] = {{kIndexBox, 1102}, {kHorizontal, 1103}, {kVariaxis, 1104}};

class Index : public BlockOptions {
 public:
  explicit Index(bool layouts) : layouts_(layouts) {}

  std::span<const ui::ControlTemplate> Controls() const override {
    if (layouts_) return kWithLayouts;
    return kIndexBoxOnly;
  }
  std::span<const std::pair<int, int>> Labels() const override {
    if (layouts_) return kLabelsWithLayouts;
    return kIndexLabel;
  }

  void Bind(DLG_BauLaden& dialog) override {
    dialog.OnClick(kIndexBox, [this, &dialog] { OnCheckIndexOutput(dialog); });
    if (!layouts_) return;
    dialog.OnClick(kHorizontal, [this, &dialog] {
      dialog.UpdateData(true);
      if (m_layoutRadio == 0) State().indexLayout = 1;
    });
    dialog.OnClick(kVariaxis, [this, &dialog] {
      dialog.UpdateData(true);
      if (m_layoutRadio == 1) State().indexLayout = 2;
    });
  }

  // Each request asks for the index output anew; the layout starts at HCN.
  void Start(DLG_BauLaden&) override {
    State().indexOutput = false;
    if (!layouts_) return;
    State().indexLayout = 1;
    m_layoutRadio = 0;
  }

  void Exchange(ui::DataExchange& dx) override {
    ui::DDX_Check(dx, kIndexBox, m_indexCheck);
    if (layouts_) ui::DDX_Radio(dx, kHorizontal, m_layoutRadio);
  }

 private:
  // Unchecking keeps the layout chosen until the dialog opens again.
  void OnCheckIndexOutput(DLG_BauLaden& dialog) {
    dialog.UpdateData(true);
    State().indexOutput = m_indexCheck == 1;
    if (!layouts_) return;
    for (int id : {kHorizontal, kVariaxis}) dialog.GetDlgItem(id).EnableWindow(m_indexCheck == 1);
    dialog.UpdateData(false);
  }

  bool layouts_;
  int m_indexCheck = 0;
  int m_layoutRadio = 0;
};

}  // namespace

std::unique_ptr<BlockOptions> IndexOptions() { return std::make_unique<Index>(Milling().layoutChoice); }

}  // namespace camlink
