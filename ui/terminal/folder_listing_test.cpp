#include "ui/terminal/folder_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/temp_root.h"

namespace {

using namespace ui::terminal;

TEST(FolderListing, PathsKeepTheirForm) {
  struct Case {
    const char* what;
    std::string got, want;
  };
  const Case cases[] = {
      {"system folder gets its separator", FolderPath("C:\\ORV\\Matrix_I"), "C:\\ORV\\Matrix_I\\"},
      {"host folder gets its separator", FolderPath("/tmp/a"), "/tmp/a/"},
      {"up from a system folder", ParentFolder("C:\\ORV\\Matrix_I\\Sub\\"), "C:\\ORV\\Matrix_I\\"},
      {"the system root stays", ParentFolder("C:\\ORV\\"), "C:\\ORV\\"},
      {"up from a host folder", ParentFolder("/tmp/a/"), "/tmp/"},
      {"the host root stays", ParentFolder("/"), "/"},
      {"a name below", JoinPath("C:\\ORV\\TMP\\", "x.iba"), "C:\\ORV\\TMP\\x.iba"},
      {"a whole host path", JoinPath("C:\\ORV\\TMP\\", "/tmp/x"), "/tmp/x"},
      {"a whole system path", JoinPath("/tmp/", "c:\\orv\\x"), "c:\\orv\\x"},
      {"a relative name, from the folder and not above the root", JoinPath("C:\\ORV\\TMP\\", "../sub/../../../x.iba"),
       "C:\\ORV\\x.iba"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(FolderPath("").back(), '/') << "the current folder";
}

TEST(FolderListing, FoldersFirstThenTheFilesOfTheType) {
  orvtest::TempRoot root;
  for (const char* f : {"Matrix_I/b.iba", "Matrix_I/A.TBA", "Matrix_I/c.txt", "Matrix_I/.versteckt.iba",
                        "Matrix_I/zeta/x", "Matrix_I/Alpha/y", "Matrix_I/noext",
                        // No system path names it: chosen, it would be C:\ORV\Smart_T\w.iba.
                        "Matrix_I/a\\..\\..\\Smart_T\\w.iba"})
    root.Write(f, "");
  auto names = [](const std::vector<FolderEntry>& entries) {
    std::vector<std::string> out;
    for (const FolderEntry& e : entries) out.push_back(e.folder ? "[" + e.name + "]" : e.name);
    return out;
  };
  EXPECT_EQ(names(ListFolder("C:\\ORV\\matrix_i\\", "*.iba;*.tba")),
            (std::vector<std::string>{"[Alpha]", "[zeta]", "A.TBA", "b.iba"}));
  EXPECT_EQ(names(ListFolder("C:\\ORV\\Matrix_I", "*.*")),
            (std::vector<std::string>{"[Alpha]", "[zeta]", "A.TBA", "b.iba", "c.txt", "noext"}));
  EXPECT_TRUE(ListFolder("C:\\ORV\\fehlt\\", "").empty());
}

}  // namespace
