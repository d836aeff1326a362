// The file dialog as a dialog of the terminal's own: the folder, its
// sub-folders and the files of the chosen type, a file name to type or pick,
// and the type. A folder opens by double click, by Enter on its row, or by
// typing its name (or "..") and Enter; a file name, typed or picked, ends
// the dialog with its path.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ui/dialog.h"
#include "ui/front_end.h"
#include "ui/terminal/folder_listing.h"

namespace ui::terminal {

// Its file list and type box.
inline constexpr int kFileListId = 102;
inline constexpr int kFileTypeId = 106;

class FileDialogBox : public Dialog {
 public:
  // Lays the dialog out for the screen and registers its template; DoModal
  // it in a ModuleScope of this library.
  FileDialogBox(const FileDialogRequest& request, int screenCols, int screenRows);
  // The path chosen after IDOK.
  const std::string& chosen() const { return chosen_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void Fill();
  void Open(const std::string& folder);
  // A typed or picked name: a folder opens, anything else is chosen.
  void Take(const std::string& name);
  const FolderEntry* Selected() const;
  void OnSelChangeList();
  void OnDoubleClickList();

  FileDialogRequest request_;
  std::string folder_;
  std::vector<FolderEntry> entries_;  // below the ".." row when there is one
  bool hasParentRow_ = false;
  int folderWidth_ = 0;
  std::string chosen_;
};

}  // namespace ui::terminal
