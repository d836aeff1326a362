// Finding the ORV root (paths.h): the environment, the root installed with
// the program, or the user's data folder.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <mutex>

#include "platform/paths.h"

namespace platform {
namespace {

// The suite's libraries at their places under a root; one of them makes a
// folder a root.
constexpr const char* kSuiteLibraries[] = {
    "Edit/MatrixIEditor.so",   "Edit/TPlusEditor.so",         "Edit/Mt640ProEditor.so",
    "Edit/SmartMEditor.so",    "Edit/M640Editor.so",          "Edit/T2Editor.so",
    "Edit/T32Editor.so",       "Edit/MatrixIEncoder.so",      "Edit/Mt640ProEncoder.so",
    "Edit/MatrixTEncoder.so",  "Edit/M32Encoder.so",          "Edit/T640Encoder.so",
    "Edit/Mt640ProBlocks.so",  "Edit/Mt640Blocks.so",         "KONVERT/CimcoConverter.so",
    "Zava/X7/CamLinkLauncher.so", "Zava/X7/TPlusCamLink.so",  "Zava/X7/MatrixICamLink.so",
    "Zava/X7/SmartTCamLink.so", "Zava/X7/MatrixZAvaLink.so",  "Zava/X7/MPlusCamLink.so",
};

std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool Absolute(const char* folder) { return folder != nullptr && folder[0] == '/'; }

// A home to put the data folder in: absolute, and not the file system's root.
std::string AsHome(const char* folder) {
  if (!Absolute(folder)) return {};
  std::string home = WithoutTrailingSlash(folder);
  return home == "/" ? std::string() : home;
}

// Looked up once: every mapped path asks for the root.
const std::string& UserDatabaseHome() {
  static const std::string home = [] {
    std::string buffer(16384, '\0');
    struct passwd entry, *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
      return AsHome(found->pw_dir);
    return std::string();
  }();
  return home;
}

// $XDG_DATA_HOME/orv, else HOME/.local/share/orv. A relative XDG_DATA_HOME
// is no data folder (as the XDG rules say); without a HOME (unset, relative
// or "/") the home is the one the user database names, so that the root
// never becomes /.local/share/orv. "" when no home is known at all.
std::string DataHomeRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); Absolute(xdg)) return WithoutTrailingSlash(xdg) + "/orv";
  std::string home = AsHome(std::getenv("HOME"));
  if (home.empty()) home = UserDatabaseHome();
  return home.empty() ? std::string() : home + "/.local/share/orv";
}

// PREFIX/share/orv for PREFIX/bin/PROGRAM, else BUILD/root for
// BUILD/bin/PROGRAM, else ROOT for a program of the root's own (ROOT/Edit/
// ProgEditorT).
std::string BesideProgramRoot() {
  char self[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  self[n] = '\0';
  std::string prefix = FolderOf(FolderOf(self));
  for (const char* below : {"/share/orv", "/root", ""})
    if (HoldsSuite(prefix + below)) return prefix + below;
  return {};
}

}  // namespace

bool HoldsSuite(const std::string& folder) {
  struct stat st;
  for (const char* library : kSuiteLibraries)
    if (::stat((folder + "/" + library).c_str(), &st) == 0 && S_ISREG(st.st_mode)) return true;
  return false;
}

bool RootWritable(const std::string& folder) {
  if (folder.empty() || ::access(folder.c_str(), W_OK) != 0) return false;
  std::string tmp = MatchFolderEntry(folder, "TMP");
  struct stat st;
  if (::stat((folder + "/" + tmp).c_str(), &st) != 0) return true;
  return ::access((folder + "/" + tmp).c_str(), W_OK) == 0;
}

RootChoice ChooseRoot() {
  if (const char* env = std::getenv("ORV_ROOT"); env != nullptr && *env != '\0')
    return {WithoutTrailingSlash(env), RootRule::Environment};
  // Every mapped path asks for the root: the folders are looked at again only
  // when the data folder named changes.
  static std::mutex guard;
  static std::string seenDataHome;
  static RootChoice seen;
  static bool chosen = false;
  std::string dataHome = DataHomeRoot();
  std::lock_guard<std::mutex> lock(guard);
  if (chosen && dataHome == seenDataHome) return seen;
  chosen = true;
  seenDataHome = dataHome;
  // The program's own root first, so that a build's orv runs the build's
  // libraries even when a suite is installed in the data folder.
  if (std::string beside = BesideProgramRoot(); !beside.empty()) {
    seen = {beside, RootRule::BesideProgram};
  } else if (!dataHome.empty() && HoldsSuite(dataHome)) {
    seen = {dataHome, RootRule::DataHome};
  } else if (!dataHome.empty()) {
    seen = {dataHome, RootRule::Default};
  } else {
    seen = {"", RootRule::None};
  }
  return seen;
}

std::string RootFolder() { return ChooseRoot().folder; }

}  // namespace platform
