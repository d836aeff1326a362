// An add-in of the build loaded as the host loads it, its exports called
// with the dialogs answered by a script driver.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/library.h"
#include "platform/testing/temp_root.h"
#include "ui/script/driver.h"

namespace camtest {

class LoadedAddIn {
 public:
  // `name` as under "Zava/X7/" of the build ("MatrixICamLink").
  LoadedAddIn(orvtest::TempRoot& root, const std::string& name) {
    root.Write("TMP/.keep", "");
    root.LinkFromBuild("Zava/X7/" + name + ".so");
    std::string why;
    library_ = platform::Library::Load("C:\\ORV\\Zava\\X7\\" + name + ".dll", &why);
    EXPECT_TRUE(library_) << why;
  }
  int Version(int host) const { return library_->ExportAs<int (*)(int)>("m_version")(host); }
  int Main(ui::script::Driver& driver) const {
    int result = library_->ExportAs<int (*)(int)>("m_main")(0);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return result;
  }

 private:
  std::unique_ptr<platform::Library> library_;
};

}  // namespace camtest
