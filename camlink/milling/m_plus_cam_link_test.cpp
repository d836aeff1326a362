// The M Plus add-in through its exports, loaded as the host loads it: the
// options file it reads at the start of each run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "camlink/testing/loaded_addin.h"
#include "camlink/testing/other_run.h"
#include "platform/diagnostic_lines.h"
#include "ui/script/driver.h"

namespace {

// An options file that cannot be read is refused in the add-in's own words,
// once its texts are there; while another run holds the root, the run shows
// nothing at all, not even that refusal.
TEST(MPlusCamLink, AnOptionsFileThatCannotBeReadIsRefusedInTheRunsWords) {
  struct Case {
    const char* name;
    const char* file;  // "nul", "fifo" or "30 GB"
    bool otherRun;
    const char* message;  // "" none
  } cases[] = {
      {"a NUL byte", "nul", false, "Datei konnte nicht gelesen werden -> C:\\ORV\\Fraesen.opt: NUL byte at offset 5"},
      {"a FIFO", "fifo", false, "Datei konnte nicht gelesen werden -> C:\\ORV\\Fraesen.opt: not a regular file"},
      {"30 GB", "30 GB", false,
       "Datei konnte nicht gelesen werden -> C:\\ORV\\Fraesen.opt: 30 GB, more than the 1 MB a configuration file may "
       "have"},
      {"a FIFO while another run holds the root", "fifo", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orvtest::TempRoot root;
    camtest::LoadedAddIn addIn{root, "MPlusCamLink"};
    std::string file = c.file;
    if (file == "fifo") {
      ASSERT_EQ(::mkfifo((root / "Fraesen.opt").c_str(), 0644), 0);
    }
    if (file == "nul") root.Write("Fraesen.opt", std::string("0 0 1\0", 6));
    if (file == "30 GB") {
      root.Write("Fraesen.opt", "0 0 1\r\n");
      ASSERT_EQ(::truncate((root / "Fraesen.opt").c_str(), std::int64_t{30} << 30), 0);
    }
    std::unique_ptr<camtest::OtherRun> other;
    if (c.otherRun) other = std::make_unique<camtest::OtherRun>(root / "TMP");
    platform::DiagnosticLines diagnostics;
    const std::vector<std::string>& said = diagnostics.lines;
    ui::script::Driver driver;
    if (*c.message) driver.MessageBox(ui::IDOK, c.message).Expect(19000).Cancel();
    addIn.Main(driver);
    EXPECT_EQ(said.size(), c.otherRun ? 1u : 0u) << (said.empty() ? "" : said.front());
  }
}

}  // namespace
