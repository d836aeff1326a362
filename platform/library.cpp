#include "platform/library.h"

#include <dlfcn.h>

#include "platform/paths.h"

namespace platform {

std::unique_ptr<Library> Library::Load(std::string_view path, std::string* why) {
  std::string host = MapPath(path);
  // dlopen("") is the running program itself.
  if (host.empty()) {
    if (why != nullptr) *why = "no ORV root to find it in";
    return nullptr;
  }
  void* handle = ::dlopen(host.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    if (why != nullptr) {
      const char* error = ::dlerror();
      *why = error != nullptr ? error : "cannot load";
    }
    return nullptr;
  }
  return std::unique_ptr<Library>(new Library(handle, host));
}

Library::~Library() { ::dlclose(handle_); }

void* Library::Export(const char* name) const { return ::dlsym(handle_, name); }

Library::Status LoadExport(std::string_view path, const char* name, std::unique_ptr<Library>* library,
                           void** function) {
  std::unique_ptr<Library> loaded = Library::Load(path);
  if (!loaded) return Library::Status::CannotLoad;
  void* found = loaded->Export(name);
  if (found == nullptr) return Library::Status::ExportMissing;
  *function = found;
  *library = std::move(loaded);
  return Library::Status::Loaded;
}

}  // namespace platform
