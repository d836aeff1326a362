// Windows paths of the system mapped onto the ORV root.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// How the ORV root was found, first rule that holds:
//   Environment   $ORV_ROOT
//   BesideProgram the root installed with the running program: PREFIX/share/orv
//                 for PREFIX/bin/PROGRAM, BUILD/root for BUILD/bin/PROGRAM,
//                 or the root a program of its own lies in (ROOT/Edit/PROGRAM)
//   DataHome      $XDG_DATA_HOME/orv (~/.local/share/orv) when it holds a suite;
//                 a relative XDG_DATA_HOME is ignored, and without HOME the
//                 home is the user database's
//   Default       none holds a suite: the DataHome folder all the same
//   None          no home is known: no root (system paths map to "")
// The libraries and orv find the same root, as they run in one program.
enum class RootRule { Environment, BesideProgram, DataHome, Default, None };
struct RootChoice {
  std::string folder;
  RootRule rule = RootRule::Default;
};
RootChoice ChooseRoot();
// The folder of ChooseRoot().
std::string RootFolder();
// Whether a host folder holds at least one of the suite's libraries.
bool HoldsSuite(const std::string& folder);
// Whether this user may make and replace files in a root: the folder itself
// and its TMP folder, where one is (CAM runs hand their files through it).
bool RootWritable(const std::string& folder);

// True for a path that starts with the drive prefix "C:\ORV\" (any case).
bool IsSystemPath(std::string_view path);

// Maps a system path onto the root: "\" becomes "/", each component is
// matched without regard to ASCII case against what exists (a missing one is
// kept as written, so creating reuses an entry that differs only in case),
// ".dll" becomes ".so" and ".exe" is dropped. Any other path is a host path
// and is returned as it is.
std::string MapPath(std::string_view path);

// The name of the entry of host folder `folder` that is named like `name`
// without regard to ASCII case (the exact name wins over a case variant), or
// `name` as written when there is none.
std::string MatchFolderEntry(const std::string& folder, const std::string& name);

// The text after the last "\" or "/".
std::string LastComponent(std::string_view path);

// The folder part: everything before the last "\" or "/" (empty if none).
std::string FolderOf(std::string_view path);
// The folder part of a host path, "." for a bare name: what to open or lock
// for the folder a file lies in.
std::string FolderOrCurrent(std::string_view host);

}  // namespace platform
