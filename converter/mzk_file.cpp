#include "converter/mzk_file.h"

#include <optional>

#include "converter/report.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/message_box.h"

namespace converter {

MzkNames MzkNamesFor(const std::string& programFile) {
  std::string name = platform::LastComponent(programFile);
  std::string folder = programFile.substr(0, programFile.size() - name.size());  // with its "/"
  std::string stem = name.substr(0, name.size() >= 3 ? name.size() - 3 : 0);
  std::string lookIn = folder.empty() ? "." : folder;
  return {folder + platform::MatchFolderEntry(lookIn, stem + "MZK"),
          folder + platform::MatchFolderEntry(lookIn, stem + "mzkBAK")};
}

bool PlaceMzkFile(const std::string& programFile, std::string_view mzkBytes) {
  MzkNames names = MzkNamesFor(programFile);
  auto cannotWrite = [&](const std::string& why = "") {
    Report("cannot write the MZK file " + names.mzk + (why.empty() ? "" : ": " + why) + "; nothing converted");
  };
  // A folder, device, FIFO or socket of the MZK file's name is not replaced.
  if (std::string why = platform::NotARegularFile(names.mzk); !why.empty()) {
    cannotWrite(why);
    return false;
  }
  std::optional<std::string> fresh = platform::WriteNewFileBeside(names.mzk, mzkBytes);
  if (!fresh) {
    cannotWrite();
    return false;
  }
  bool hadPrevious = platform::Exists(names.mzk);
  if (hadPrevious && !platform::MoveFile(names.mzk, names.backup, true)) {
    ui::MessageBox(kBackupFailedMessage);
    Report("cannot make " + names.backup + " the backup of " + names.mzk + "; nothing converted");
    platform::DeleteFile(*fresh);
    return false;
  }
  if (!platform::MoveFile(*fresh, names.mzk, true)) {
    if (hadPrevious) platform::MoveFile(names.backup, names.mzk, false);
    platform::DeleteFile(*fresh);
    cannotWrite();
    return false;
  }
  return true;
}

}  // namespace converter
