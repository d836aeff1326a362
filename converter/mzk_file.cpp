#include "converter/mzk_file.h"

#include <unistd.h>

#include <cstdio>
#include <optional>

#include "converter/report.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/write_temp.h"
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

namespace {
// The previous MZK file keeps its name until the new one replaces it, so
// that no moment leaves the name missing: the backup is a second link to it
// (a copy where the file system has none), made under a fresh name and
// renamed over the older backup.
bool BackUp(const std::string& mzk, const std::string& backup) {
  std::string host = platform::MapPath(mzk);
  std::string link = platform::NewWriteTempPath(platform::FolderOrCurrent(host));
  if (::link(host.c_str(), link.c_str()) != 0) return platform::CopyFile(mzk, backup, true, platform::FileKind::kProgramFile);
  if (platform::MoveFile(link, backup, true)) return true;
  platform::DeleteFile(link);
  return false;
}
}  // namespace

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
  if (platform::Exists(names.mzk) && !BackUp(names.mzk, names.backup)) {
    ui::MessageBox(kBackupFailedMessage);
    Report("cannot make " + names.backup + " the backup of " + names.mzk + "; nothing converted");
    platform::DeleteFile(*fresh);
    return false;
  }
  // A write-protected MZK file is replaced all the same, as the rename to the
  // backup did: its protection went to the backup with it.
  if (::rename(fresh->c_str(), platform::MapPath(names.mzk).c_str()) != 0) {
    platform::DeleteFile(*fresh);
    cannotWrite();
    return false;
  }
  return true;
}

}  // namespace converter
