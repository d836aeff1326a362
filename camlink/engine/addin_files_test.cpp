// The add-ins' file reads: what is refused, with which message, and that a
// missing file is left to the caller.
#include "camlink/engine/addin_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "camlink/testing/addin_fixture.h"
#include "ui/script/driver.h"

namespace {

class AddInFiles : public camtest::AddInTest {};

TEST_F(AddInFiles, ANulByteOrAFileThatCannotBeReadIsRefusedWithAMessage) {
  root.Write("Tplus/fifo.tba", "");
  ::unlink((root / "Tplus/fifo.tba").c_str());
  ASSERT_EQ(::mkfifo((root / "Tplus/fifo.tba").c_str(), 0644), 0);
  ASSERT_EQ(::symlink("/dev/zero", (root / "Tplus/zero.tba").c_str()), 0);
  root.Write("Tplus/nul.tba", std::string("row 1\r\nrow\0 2\r\n", 15));
  root.Write("Tplus/good.tba", "row 1\r\nrow 2\r\n");
  root.Write("Tplus/folder.tba/x", "");
  struct Case {
    const char* path;
    const char* message;  // "" none
    bool read;
  } cases[] = {
      {"C:\\ORV\\Tplus\\nul.tba", "C:\\ORV\\Tplus\\nul.tba: NUL byte at offset 10", false},
      {"C:\\ORV\\Tplus\\fifo.tba", "C:\\ORV\\Tplus\\fifo.tba: not a regular file", false},
      {"C:\\ORV\\Tplus\\zero.tba", "C:\\ORV\\Tplus\\zero.tba: not a regular file", false},
      {"C:\\ORV\\Tplus\\folder.tba", "C:\\ORV\\Tplus\\folder.tba: a folder", false},
      {"C:\\ORV\\Tplus\\missing.tba", "", false},
      {"C:\\ORV\\Tplus\\good.tba", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ui::script::Driver driver;
    if (*c.message != '\0') {
      driver.MessageBox(ui::IDOK, std::string("Datei konnte nicht gelesen werden -> ") + c.message);
    }
    std::optional<std::vector<std::string>> lines = camlink::ReadAddInLines(c.path, platform::FileKind::kBlockText);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    EXPECT_EQ(lines.has_value(), c.read);
    if (c.read) {
      EXPECT_EQ(*lines, (std::vector<std::string>{"row 1", "row 2"}));
    }
  }
}

}  // namespace
