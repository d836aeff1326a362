#include "ui/module.h"

#include <dlfcn.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/diagnostic.h"
#include "platform/paths.h"

namespace ui {

namespace {

// A template copied with its texts, so that tables built at run time may go.
struct OwnedTemplate {
  DialogTemplate view{};
  std::string caption;
  std::string font;
  std::vector<std::string> texts;
  std::vector<ControlTemplate> controls;
};

}  // namespace

class Module {
 public:
  std::string name;
  bool main = false;
  std::map<int, std::unique_ptr<OwnedTemplate>> templates;
  std::map<int, std::string> bitmaps;
};

namespace {

struct Registry {
  std::vector<Module*> modules;
  Module* main = nullptr;
  Module* current = nullptr;  // the innermost ModuleScope's
  int depth = 0;
};

// Never destroyed: modules close from their libraries' static destructors,
// which may run after ours at exit.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

const void* MainProgramBase() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(getauxval(AT_PHDR)), &info) == 0) return nullptr;
  return info.dli_fbase;
}

std::string StemOf(std::string path) {
  std::string name = platform::LastComponent(path);
  std::size_t dot = name.find('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

const std::string& ModuleName(const Module& module) { return module.name; }

Module* CurrentModule() {
  Registry& r = TheRegistry();
  return r.current != nullptr ? r.current : r.main;
}

void RegisterTemplates(Module& module, std::span<const DialogTemplate> templates,
                       std::span<const BitmapResource> bitmaps) {
  for (const DialogTemplate& t : templates) {
    auto owned = std::make_unique<OwnedTemplate>();
    owned->caption = t.caption != nullptr ? t.caption : "";
    owned->font = t.font != nullptr ? t.font : "";
    owned->texts.reserve(t.controls.size());
    for (const ControlTemplate& c : t.controls) owned->texts.emplace_back(c.text != nullptr ? c.text : "");
    owned->controls.assign(t.controls.begin(), t.controls.end());
    for (std::size_t i = 0; i < owned->controls.size(); ++i) owned->controls[i].text = owned->texts[i].c_str();
    owned->view = t;
    owned->view.caption = owned->caption.c_str();
    owned->view.font = owned->font.c_str();
    owned->view.controls = owned->controls;
    module.templates[t.idd] = std::move(owned);
  }
  for (const BitmapResource& b : bitmaps) module.bitmaps[b.id] = b.name != nullptr ? b.name : "";
}

const DialogTemplate* FindTemplate(int idd) {
  Module* module = CurrentModule();
  if (module == nullptr) return nullptr;
  auto it = module->templates.find(idd);
  return it == module->templates.end() ? nullptr : &it->second->view;
}

std::string FindBitmap(int bitmapId) {
  Module* module = CurrentModule();
  if (module == nullptr) return {};
  auto it = module->bitmaps.find(bitmapId);
  return it == module->bitmaps.end() ? std::string() : it->second;
}

namespace detail {

Module* OpenModule(const void* addressInLibrary) {
  auto* module = new Module;
  Dl_info info{};
  if (dladdr(addressInLibrary, &info) != 0) {
    module->main = info.dli_fbase == MainProgramBase();
    std::string file = info.dli_fname != nullptr ? info.dli_fname : "";
    if (file.empty() && module->main) {
      char buffer[4096];
      ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
      if (n > 0) file.assign(buffer, static_cast<std::size_t>(n));
    }
    module->name = StemOf(file);
  }
  Registry& r = TheRegistry();
  r.modules.push_back(module);
  if (module->main && r.main == nullptr) r.main = module;
  return module;
}

void CloseModule(Module* module) {
  Registry& r = TheRegistry();
  r.modules.erase(std::remove(r.modules.begin(), r.modules.end(), module), r.modules.end());
  if (r.main == module) r.main = nullptr;
  if (r.current == module) {
    platform::Diagnostic("ui: module " + module->name + " unloaded while current");
    r.current = nullptr;
  }
  delete module;
}

}  // namespace detail

ModuleScope::ModuleScope(Module& module) {
  Registry& r = TheRegistry();
  previous_ = r.current;
  r.current = &module;
  depth_ = ++r.depth;
}

ModuleScope::~ModuleScope() {
  Registry& r = TheRegistry();
  if (depth_ != r.depth) platform::Diagnostic("ui: module scopes ended out of order");
  --r.depth;
  r.current = previous_;
}

}  // namespace ui
