// A library with dialogs that calls into another library with dialogs: for
// the tests of module context across libraries.
#include <string>

#include "include/orv/abi.h"
#include "platform/library.h"
#include "ui/dialog.h"
#include "ui/module.h"

namespace {

using enum ui::ControlKind;
constexpr ui::ControlTemplate kOuter[] = {
    {10, PushButton, 10, 10, 50, 14, "Innen"},
    {1, DefPushButton, 10, 30, 50, 14, "OK"},
};
constexpr ui::DialogTemplate kTemplates[] = {{500, "Aussen", 100, 50, kOuter}};
constexpr ui::BitmapResource kBitmaps[] = {{7000, "aussen.bmp"}};
ui::TemplateRegistration registration(kTemplates, kBitmaps);

std::string g_innerPath;
std::string g_log;

class OuterDialog : public ui::Dialog {
 public:
  OuterDialog() : Dialog(500) { On(10, ui::Notify::Clicked, &OuterDialog::OnInner); }

 private:
  void OnInner() {
    auto library = platform::Library::Load(g_innerPath);
    auto run = library ? library->ExportAs<int (*)()>("UiTestInner") : nullptr;
    g_log += "inner:" + std::to_string(run ? run() : -2) + " ";
    // Back in this library's module: its template and bitmap again, and
    // not the inner library's dialog 501.
    g_log += "bitmap:" + ui::FindBitmap(7000) + " ";
    g_log += "501:" + std::to_string(ui::Dialog(501).DoModal()) + " ";
  }
};

}  // namespace

// Runs dialog 500 of this library; returns what happened.
ORV_EXPORT char* UiTestOuter(const char* innerPath) {
  ui::ModuleScope scope;
  g_innerPath = orv::ArgumentString(innerPath);
  g_log.clear();
  OuterDialog dialog;
  g_log += "outer:" + std::to_string(dialog.DoModal());
  return orv::NewResultString(g_log);
}
