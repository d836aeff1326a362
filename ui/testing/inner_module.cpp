// The library that the outer test library calls: the same IDD 500 with its
// own caption, and a dialog 501 of its own.
#include "include/orv/abi.h"
#include "ui/dialog.h"
#include "ui/module.h"

namespace {

using enum ui::ControlKind;
constexpr ui::ControlTemplate kInner[] = {
    {20, PushButton, 10, 10, 50, 14, "Noch tiefer"},
    {1, DefPushButton, 10, 30, 50, 14, "OK"},
};
constexpr ui::ControlTemplate kDeeper[] = {{1, DefPushButton, 10, 30, 50, 14, "OK"}};
constexpr ui::DialogTemplate kTemplates[] = {{500, "Innen", 100, 50, kInner}, {501, "Tiefer", 100, 50, kDeeper}};
ui::TemplateRegistration registration(kTemplates);

class InnerDialog : public ui::Dialog {
 public:
  InnerDialog() : Dialog(500) {
    On(20, ui::Notify::Clicked, [] { ui::Dialog(501).DoModal(); });
  }
};

}  // namespace

ORV_EXPORT int UiTestInner() {
  ui::ModuleScope scope;
  InnerDialog dialog;
  return dialog.DoModal();
}
