// orv edit: the block file is written back only when the editor changed it.
#include <gtest/gtest.h>

#include "editor/core/testing/block_builder.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

TEST(EditCommand, WritesBackOnlyAChangedBlock) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/MatrixIEditor.so");
  std::string block = edtest::BlockOf({{"ENr.  EINH      MC", "0000"}, {"2     M CODE    1", "0700"}});
  std::string onDisk;  // CR LF lines
  for (char c : block) onDisk += c == '\n' ? std::string("\r\n") : std::string(1, c);
  struct Case {
    const char* name;
    const char* script;
    const char* editor;
    int code;
    bool written;
    const char* says;
  } cases[] = {
      {"changed", "dialog 3000\nselect 3000 1\ndialog 3005\nsettext 3059 \"7\"\nok\ndialog 3000\nok\n", "matrix_i", 0, true,
       "dialog 3005 \"M-Code Einheit\""},
      {"cancelled", "dialog 3000\nselect 3000 1\ndialog 3005\nsettext 3059 \"7\"\nok\ndialog 3000\ncancel\n", "matrix_i", 0,
       false, "dialog 3000 \"Baustein\""},
      {"script does not fit", "dialog 3005\n", "matrix_i", 1, false, "expected dialog 3005"},
      {"script does not parse", "dialgo 3000\n", "matrix_i", 2, false, "unknown step"},
      {"unknown editor", "dialog 3000\nok\n", "matrix_x", 2, false, "unknown control matrix_x"},
  };
  for (const Case& c : cases) {
    root.Write("block.txt", onDisk);
    root.Write("edit.script", c.script);
    orvtest::CommandRun run = orvtest::RunOrv("--root " + root.path() + " edit " + c.editor + " " + (root / "block.txt") +
                                              " --script " + (root / "edit.script") + " --transcript");
    EXPECT_EQ(run.code, c.code) << c.name << "\n" << run.out << run.err;
    EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << c.name << "\n" << run.out << run.err;
    std::string after = root.Read("block.txt");
    EXPECT_EQ(after != onDisk, c.written) << c.name;
    if (c.written) {
      EXPECT_EQ(after.substr(after.find("\r\n") + 2 + 16, 3), "7  ") << c.name;
    }
  }
}

}  // namespace
