// Finding the ORV root (paths.h): the environment, the user's data folder,
// or the root installed with the program.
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

std::string DataHomeRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return WithoutTrailingSlash(std::string(xdg) + "/orv");
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.local/share/orv";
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

RootChoice ChooseRoot() {
  if (const char* env = std::getenv("ORV_ROOT"); env != nullptr && *env != '\0')
    return {WithoutTrailingSlash(env), RootRule::Environment};
  // Every mapped path asks for the root: the folders are looked at again only
  // when the data folder named changes.
  static std::mutex guard;
  static std::string seenDataHome;
  static RootChoice seen;
  std::string dataHome = DataHomeRoot();
  std::lock_guard<std::mutex> lock(guard);
  if (dataHome == seenDataHome && !seen.folder.empty()) return seen;
  seenDataHome = dataHome;
  if (HoldsSuite(dataHome)) {
    seen = {dataHome, RootRule::DataHome};
  } else if (std::string beside = BesideProgramRoot(); !beside.empty()) {
    seen = {beside, RootRule::BesideProgram};
  } else {
    seen = {dataHome, RootRule::Default};
  }
  return seen;
}

std::string RootFolder() { return ChooseRoot().folder; }

}  // namespace platform
