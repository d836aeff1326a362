// Modules: each library (deliverable, test program) registers its dialog
// templates and bitmaps under its own module, and every export makes its
// module current for the call, as AFX_MANAGE_STATE did:
//
//   // once per library, in any of its source files (static libraries linked
//   // into a deliverable register into that deliverable's module):
//   static ui::TemplateRegistration registration(kTemplates, kBitmaps);
//
//   ORV_EXPORT char* EditMatrixEStart(const char* text) {
//     ui::ModuleScope scope;  // this library's module until the export returns
//     ...
//   }
//
// Templates and bitmaps are looked up in the current module only: the module
// of the innermost ModuleScope, or, with none active, the main program's.
// Scopes nest across libraries and restore the caller's module on every way
// out (return or exception).
#pragma once
#include <span>
#include <string>

#include "ui/api.h"
#include "ui/dialog_template.h"

namespace ui {

// A library's registered templates and bitmaps; owned by the dialog layer.
class Module;

// The module's file name without folder and extension ("MatrixIEditor").
ORV_UI_API const std::string& ModuleName(const Module& module);
// The current module; nullptr when none is current and the main program
// registered nothing.
ORV_UI_API Module* CurrentModule();

// Copies the tables into the module (later entries with an IDD or bitmap id
// already present replace the earlier ones).
ORV_UI_API void RegisterTemplates(Module& module, std::span<const DialogTemplate> templates,
                                  std::span<const BitmapResource> bitmaps = {});
// Lookups in the current module: nullptr / "" when it has none.
ORV_UI_API const DialogTemplate* FindTemplate(int idd);
ORV_UI_API std::string FindBitmap(int bitmapId);

namespace detail {
ORV_UI_API Module* OpenModule(const void* addressInLibrary);
ORV_UI_API void CloseModule(Module* module);
struct ModuleOwner {
  explicit ModuleOwner(const void* address) : module(OpenModule(address)) {}
  ~ModuleOwner() { CloseModule(module); }
  ModuleOwner(const ModuleOwner&) = delete;
  ModuleOwner& operator=(const ModuleOwner&) = delete;
  Module* module;
};
}  // namespace detail

// The module of the library this code is linked into: hidden, so every
// library has its own. It goes when the library is unloaded.
ORV_UI_LOCAL inline Module& ThisModule() {
  static detail::ModuleOwner owner(reinterpret_cast<const void*>(&ThisModule));
  return *owner.module;
}

// A static object that registers tables into this library's module at load.
struct ORV_UI_LOCAL TemplateRegistration {
  TemplateRegistration(std::span<const DialogTemplate> templates, std::span<const BitmapResource> bitmaps = {}) {
    RegisterTemplates(ThisModule(), templates, bitmaps);
  }
};

// Makes a module current while it lives.
class ORV_UI_API ModuleScope {
 public:
  // This library's module.
  ORV_UI_LOCAL ModuleScope() : ModuleScope(ThisModule()) {}
  explicit ModuleScope(Module& module);
  ~ModuleScope();
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;

 private:
  Module* previous_;
  int depth_;
};

}  // namespace ui
