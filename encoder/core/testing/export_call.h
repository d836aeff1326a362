// An encoder export called as the add-ins call it: the module linked into a
// fresh root and loaded from its Windows path, one call per program, the
// diagnostic lines of the calls kept. For the export tests of the encoders.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostic_lines.h"
#include "platform/library.h"
#include "platform/testing/temp_root.h"

namespace encodertest {

class ExportCall {
 public:
  // ExportCall("MatrixTEncoder", "BinMatrixTStart", "PBF"). The output path
  // carries `outputExtension`, by default the extension in lower case. With
  // `loadNow` false the module is loaded by Load(), once the root holds what
  // it reads at its load.
  ExportCall(const std::string& module, const char* exportName, std::string_view extension,
             std::string_view outputExtension = {}, bool loadNow = true)
      : module_(module), exportName_(exportName), extension_(extension), outputExtension_(outputExtension) {
    if (outputExtension_.empty()) {
      outputExtension_ = extension_;
      for (char& c : outputExtension_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    root.LinkFromBuild("Edit/" + module + ".so");
    std::filesystem::create_directories(root / "NC");
    if (loadNow) {
      EXPECT_TRUE(Load()) << module << ": " << exportName;
    }
  }
  ExportCall(const ExportCall&) = delete;
  ExportCall& operator=(const ExportCall&) = delete;

  // Loads the module afresh (a loaded module keeps what it read at its
  // load); false when it or its export is missing.
  bool Load() {
    start_ = nullptr;
    library_.reset();
    library_ = platform::Library::Load("C:\\ORV\\Edit\\" + module_ + ".dll");
    if (library_ != nullptr) start_ = library_->ExportAs<Start>(exportName_.c_str());
    return start_ != nullptr;
  }
  bool Loaded() const { return start_ != nullptr; }

  void Call(const std::string& text, const std::string& name, const std::string& outputPath) const {
    if (start_ != nullptr) start_(text.c_str(), name.c_str(), outputPath.c_str());
  }
  // With the output path "C:\ORV\NC\4711." and the output extension; the
  // program file afterwards, "" when there is none.
  std::string Encode(const std::string& text, const std::string& name = "BRONTAVELL") const {
    Call(text, name, "C:\\ORV\\NC\\4711." + outputExtension_);
    std::string written = "NC/4711." + extension_;
    return root.Has(written) ? root.Read(written) : "";
  }
  // The names in a folder of the root; none when there is no such folder.
  std::vector<std::string> Files(std::string_view folder = "NC") const {
    std::vector<std::string> names;
    if (!std::filesystem::exists(root / folder)) return names;
    for (auto& e : std::filesystem::directory_iterator(root / folder)) names.push_back(e.path().filename().string());
    return names;
  }

  orvtest::TempRoot root;

 private:
  platform::DiagnosticLines said_;

 public:
  // What the call said on the diagnostics channel.
  std::vector<std::string>& diagnostics = said_.lines;

 private:
  using Start = void (*)(const char* programText, const char* programName, const char* outputPath);
  std::string module_, exportName_, extension_, outputExtension_;
  std::unique_ptr<platform::Library> library_;
  Start start_ = nullptr;
};

}  // namespace encodertest
