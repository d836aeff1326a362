// Test support for scripted runs of the editor's dialogs: a fresh root, the
// library state started with the Matrix I frame, and line dialogs opened the
// way the dispatcher opens them.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "editor/core/editor_frame.h"
#include "editor/core/line_dialog.h"
#include "platform/library.h"
#include "platform/testing/temp_root.h"
#include "ui/script/driver.h"

namespace edtest {

class EditorTest : public ::testing::Test {
 protected:
  EditorTest();
  // Another editor's tests start its own frame.
  explicit EditorTest(const editor::EditorFrame& frame);
  orvtest::TempRoot root;

  // The registered dialog class of a record code.
  std::unique_ptr<editor::RecordDialog> Make(std::string_view code);
  // Opens `data` (131 columns) under `title` in the dialog of the code, runs
  // the driver's steps; the line after the run and the dialog's result.
  struct LineRun {
    std::string line;
    int result;
  };
  LineRun RunLine(std::string_view code, std::string_view title, std::string_view data, ui::script::Driver& driver);
};

// Where an editor library lies in the build and in the root, and its entries.
struct EditorModule {
  std::string_view buildPath;   // below the build's root
  std::string_view systemPath;
  std::string_view startEntry;  // camCall false
  std::string_view zavaEntry;   // camCall true
};
inline constexpr EditorModule kMatrixIModule{"Edit/MatrixIEditor.so", "C:\\ORV\\Edit\\MatrixIEditor.dll",
                                             "EditMatrixEStart", "EditMatrixZava"};

// An editor library from the build (the Matrix I editor unless told), loaded
// into a fresh root.
class EditorLibrary {
 public:
  explicit EditorLibrary(const orvtest::TempRoot& root, const EditorModule& module = kMatrixIModule);
  // The start entry (camCall false) or the CAM link entry (true).
  std::string Edit(std::string_view blockText, bool camCall = false) const;

 private:
  std::unique_ptr<platform::Library> library_;
  EditorModule module_;
};

}  // namespace edtest
