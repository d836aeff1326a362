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

#include "platform/diagnostic.h"
#include "platform/library.h"
#include "platform/testing/temp_root.h"

namespace encodertest {

class ExportCall {
 public:
  // ExportCall("MatrixTEncoder", "BinMatrixTStart", "PBF").
  ExportCall(const std::string& module, const char* exportName, std::string_view extension)
      : extension_(extension) {
    root.LinkFromBuild("Edit/" + module + ".so");
    library_ = platform::Library::Load("C:\\ORV\\Edit\\" + module + ".dll");
    if (library_ != nullptr) start_ = library_->ExportAs<Start>(exportName);
    EXPECT_NE(start_, nullptr) << module << ": " << exportName;
    platform::SetDiagnosticSink(
        [](const char* line, void* self) { static_cast<ExportCall*>(self)->diagnostics.push_back(line); }, this);
    std::filesystem::create_directories(root / "NC");
  }
  ~ExportCall() { platform::SetDiagnosticSink(nullptr, nullptr); }
  ExportCall(const ExportCall&) = delete;
  ExportCall& operator=(const ExportCall&) = delete;

  void Call(const std::string& text, const std::string& name, const std::string& outputPath) const {
    if (start_ != nullptr) start_(text.c_str(), name.c_str(), outputPath.c_str());
  }
  // With the output path "C:\ORV\NC\4711." and the extension in lower case;
  // the program file afterwards, "" when there is none.
  std::string Encode(const std::string& text, const std::string& name = "BRONTAVELL") const {
    std::string lower = extension_;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Call(text, name, "C:\\ORV\\NC\\4711." + lower);
    std::string written = "NC/4711." + extension_;
    return root.Has(written) ? root.Read(written) : "";
  }
  // The names in a folder of the root.
  std::vector<std::string> Files(std::string_view folder = "NC") const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(root / folder)) names.push_back(e.path().filename().string());
    return names;
  }

  orvtest::TempRoot root;
  std::vector<std::string> diagnostics;

 private:
  using Start = void (*)(const char* programText, const char* programName, const char* outputPath);
  std::string extension_;
  std::unique_ptr<platform::Library> library_;
  Start start_ = nullptr;
};

}  // namespace encodertest
