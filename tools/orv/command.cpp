#include "tools/orv/command.h"

#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/cp1252.h"
#include "platform/diagnostic.h"
#include "platform/files.h"
#include "platform/output_check.h"
#include "platform/paths.h"
#include "platform/printable.h"
#include "platform/text_file.h"

namespace orv {
namespace {
const char kNoRoot[] =
    "there is no ORV root (no absolute XDG_DATA_HOME, and no home in HOME or the user database): set ORV_ROOT or "
    "use --root DIR";

// "a, b, c".
std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}
}  // namespace

std::size_t ChooseName(std::string_view kind, const std::string& name, const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (strcasecmp(names[i].c_str(), name.c_str()) == 0) return i;
  throw CommandError("unknown " + std::string(kind) + " " + name + " (known: " + NameList(names) + ")");
}

void Print(std::string_view line) { std::cout << platform::Printable(line) << "\n"; }

void PrintError(std::string_view line) {
  platform::FlushStandardOutput();
  std::cerr << "orv: " << platform::Printable(line) << "\n";
}

std::string RootNotWritable(const std::string& root) {
  if (root.empty()) return kNoRoot;
  // A mistyped root is not one this user lacks the rights for.
  const std::string elsewhere = "; set ORV_ROOT or use --root DIR for a root with the suite";
  struct stat st;
  if (::stat(root.c_str(), &st) != 0) return "the ORV root " + root + ": " + std::strerror(errno) + elsewhere;
  if (!S_ISDIR(st.st_mode)) return "the ORV root " + root + " is no folder" + elsewhere;
  if (platform::RootWritable(root)) return {};
  return "the ORV root " + root +
         " is not writable by this user: CAM runs (orv cam) write their requests, results and block files in its "
         "TMP folder and their macros, machine lists and program files beside them, and the block libraries and "
         "the editors' tool imports write there too; set ORV_ROOT or use --root DIR for a root you can write (a "
         "copy of this one)";
}

void QuoteDiagnostics(const std::string& context, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) PrintError(context + ": " + platform::PrintableUtf8(line));
}

LoadedExport LoadExportOrFail(std::string_view windowsPath, const char* exportName) {
  if (platform::IsSystemPath(windowsPath) && platform::RootFolder().empty()) throw CommandError(kNoRoot);
  std::string why;
  LoadedExport loaded;
  loaded.library = platform::Library::Load(windowsPath, &why);
  std::string host = platform::MapPath(windowsPath);
  if (!loaded.library)
    throw CommandError("cannot load library " + host + ": " + why + " (ORV root " + platform::RootFolder() +
                       "; set ORV_ROOT or use --root DIR to use another)");
  loaded.function = loaded.library->Export(exportName);
  if (loaded.function == nullptr) throw CommandError("export " + std::string(exportName) + " missing in " + host);
  return loaded;
}

std::string ReadInputText(const std::string& path, platform::FileKind kind) {
  platform::FileRead read = platform::ReadChecked(path, kind, true);
  if (read.refused) throw CommandError(path + ": " + read.why + "; nothing changed");
  if (!read.bytes) throw CommandError("cannot read input file " + path + ": " + read.why);
  platform::FromTextModeInPlace(*read.bytes);
  return std::move(*read.bytes);
}

void WriteOutputText(const std::string& path, const std::string& text) {
  std::string why;
  if (!platform::WriteTextFile(path, text, &why)) throw CommandError("cannot write " + path + ": " + why + "; it is as it was");
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
    return true;
  if (::stat(platform::FolderOrCurrent(a).c_str(), &sa) != 0 || ::stat(platform::FolderOrCurrent(b).c_str(), &sb) != 0)
    return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino &&
         strcasecmp(platform::LastComponent(a).c_str(), platform::LastComponent(b).c_str()) == 0;
}

std::string TakeResultString(char* result) {
  if (result == nullptr) return {};
  std::string text(result);
  std::free(result);
  return text;
}

}  // namespace orv
