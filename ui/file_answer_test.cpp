// A file dialog's answer: where a typed name leads, and which names the
// dialog refuses.
#include "ui/file_answer.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogAnswer, ARelativeNameIsTakenFromTheDialogsFolder) {
  struct Case {
    const char* folder;
    const char* name;
    const char* path;  // "" refused
    const char* why = "";
  } cases[] = {
      {"C:\\ORV\\Tplus\\", "Welle.tba", "C:\\ORV\\Tplus\\Welle.tba"},
      {"C:\\ORV\\Tplus", "Welle.tba", "C:\\ORV\\Tplus\\Welle.tba"},
      {"C:\\ORV\\Tplus\\", "sub\\x.tba", "C:\\ORV\\Tplus\\sub\\x.tba"},
      {"C:\\ORV\\Tplus\\", "sub/./x.tba", "C:\\ORV\\Tplus\\sub\\x.tba"},
      {"C:\\ORV\\Tplus\\", "..\\Matrix_I\\x", "C:\\ORV\\Matrix_I\\x"},
      // Not above the root the dialog shows: the ORV root's drive prefix.
      {"C:\\ORV\\Tplus\\", "../../../x", "C:\\ORV\\x"},
      {"/work/orv/Tplus/", "../../../../x", "/x"},
      {"/work/orv/Tplus", "a/../b", "/work/orv/Tplus/b"},
      {"C:\\ORV\\Tplus\\", "/tmp/x.tba", "/tmp/x.tba"},
      {"/tmp/", "c:\\orv\\TMP\\x", "c:\\orv\\TMP\\x"},
      {"", "../x", "../x"},
      {"C:\\ORV\\Tplus\\", "", "", "no file name"},
      {"C:\\ORV\\Tplus\\", "   ", "", "no file name"},
      {"C:\\ORV\\Tplus\\", "sub\\", "", "no file name"},
      // "." and ".." name a folder, never a file in it.
      {"C:\\ORV\\Tplus\\", ".", "", "no file name"},
      {"C:\\ORV\\Tplus\\", "..", "", "no file name"},
      {"C:\\ORV\\Tplus\\", "sub\\..", "", "no file name"},
      {"C:\\ORV\\Tplus\\", "C:\\ORV\\.", "", "no file name"},
      {"/work/orv/Tplus", "a/.", "", "no file name"},
      {"C:\\ORV\\Tplus\\", "We\x1Blle", "", "a file name holds no control characters"},
      {"C:\\ORV\\Tplus\\", "Welle\n", "", "a file name holds no control characters"},
      {"C:\\ORV\\Tplus\\", "Welle\x7F", "", "a file name holds no control characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
    std::string why;
    std::optional<std::string> path = ui::FileDialogAnswer(c.folder, c.name, &why);
    EXPECT_EQ(path.value_or(""), c.path);
    EXPECT_EQ(why, c.why);
  }
}

}  // namespace
