// Loading a library of the family and looking up its exports.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Library {
 public:
  enum class Status { Loaded, CannotLoad, ExportMissing };

  // Loads by system or host path (mapped); nullptr when it cannot be loaded,
  // with the loader's reason in *why.
  static std::unique_ptr<Library> Load(std::string_view path, std::string* why = nullptr);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // The export, or nullptr when the library lacks it.
  void* Export(const char* name) const;
  template <class Fn>
  Fn ExportAs(const char* name) const {
    return reinterpret_cast<Fn>(Export(name));
  }
  const std::string& path() const { return path_; }

 private:
  Library(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  void* handle_;
  std::string path_;
};

// Loads the library and looks the export up in one step, telling the two
// failures apart. On success *library holds the loaded library.
Library::Status LoadExport(std::string_view path, const char* name,
                           std::unique_ptr<Library>* library, void** function);

}  // namespace platform
