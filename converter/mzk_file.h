// Putting a new MZK file beside its program file, with the backup of the
// previous one.
#pragma once
#include <string>
#include <string_view>

namespace converter {

// The system's message when the previous MZK file cannot become the backup.
inline constexpr std::string_view kBackupFailedMessage =
    "Backup-Datei von MZK konnte nicht geschrieben werden( Schreibschutz, Systemattribut..?)";

struct MzkNames {
  std::string mzk;     // the program file's path with "MZK" for its last 3 characters
  std::string backup;  // with "mzkBAK"
};
// Names are matched without regard to case against the files beside the
// program file: an existing "4711.mzk" is the MZK file of "4711.M3M".
MzkNames MzkNamesFor(const std::string& programFile);

// Writes the new MZK file completely under a fresh name beside the program
// file; only then is the previous MZK file linked (or copied) to the backup
// (replacing an older one) and the new file renamed over its name, so a kill
// at any moment leaves an MZK file under the name. Returns false, with the
// reason on the diagnostics channel, when the new file is not in place; the
// previous MZK file is then as it was. The caller holds the folder.
bool PlaceMzkFile(const std::string& programFile, std::string_view mzkBytes);

}  // namespace converter
