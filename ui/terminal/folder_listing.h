// Folders as the file dialog walks them: a system path ("C:\ORV\...") stays
// a system path and a host path a host path, so that what the dialog returns
// has the form the caller gave.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ui::terminal {

struct FolderEntry {
  std::string name;
  bool folder = false;
};

// The folder with its separator at the end ("C:\ORV\Matrix_I\", "/tmp/x/");
// "" is the current folder.
std::string FolderPath(std::string_view path);
// One level up; the root ("C:\ORV\", "/") stays.
std::string ParentFolder(std::string_view folder);
// A name below the folder, "." and ".." resolved (ResolveDialogPath); a name
// that is a whole path stands alone.
std::string JoinPath(std::string_view folder, std::string_view name);
// The sub-folders, then the files that match one of the patterns ("*.iba;*.tba";
// empty: every file), each sorted without regard to case; names beginning
// with "." are left out. Empty when the folder cannot be read.
std::vector<FolderEntry> ListFolder(std::string_view folder, std::string_view patterns);

}  // namespace ui::terminal
