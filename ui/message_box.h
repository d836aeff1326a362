// Message boxes and file dialogs, shown by the current front end.
//
// With no front end installed, MessageBox writes its text to
// platform::Diagnostic and returns IDOK at once, and FileDialog writes one line
// there and returns a cancel: nothing waits for input that cannot come.
#pragma once
#include <string>
#include <string_view>

#include "ui/api.h"
#include "ui/windows_codes.h"

namespace ui {

// The button chosen (IDOK, IDYES, ...). `buttons` and `icon` may also be one
// combined Windows style (MB_YESNO | MB_ICONQUESTION). An empty caption shows
// the current module's name, as the application's title.
ORV_UI_API int MessageBox(std::string_view text, std::string_view caption = {}, unsigned buttons = MB_OK,
                          unsigned icon = 0);

enum class FileDialogKind { Open, Save };

struct FileDialogResult {
  bool ok = false;        // false: cancelled
  std::string path;       // the full path chosen (system or host path, CP1252)
  std::string fileName;   // its last component
  std::string extension;  // after the last "." of the file name, without it; "" none
};

// `filter` as CFileDialog took it: "Mazatrol Bausteine (*.iba)|*.iba|", pairs
// of description and pattern separated by "|". `fileName` is the proposed
// name. A save dialog does not ask before replacing a file.
ORV_UI_API FileDialogResult FileDialog(FileDialogKind kind, std::string_view filter, std::string_view initialFolder,
                                       std::string_view fileName = {});

}  // namespace ui
