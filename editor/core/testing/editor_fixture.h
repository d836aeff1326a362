// Test support for scripted runs of the editor's dialogs: a fresh root, the
// library state started with the Matrix I frame, and line dialogs opened the
// way the dispatcher opens them.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "editor/core/line_dialog.h"
#include "platform/library.h"
#include "platform/testing/temp_root.h"
#include "ui/script/driver.h"

namespace edtest {

class EditorTest : public ::testing::Test {
 protected:
  EditorTest();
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

// The Matrix I editor library from the build, loaded into a fresh root.
class EditorLibrary {
 public:
  explicit EditorLibrary(const orvtest::TempRoot& root);
  // EditMatrixEStart (camCall false) or EditMatrixZava (true).
  std::string Edit(std::string_view blockText, bool camCall = false) const;

 private:
  std::unique_ptr<platform::Library> library_;
};

}  // namespace edtest
