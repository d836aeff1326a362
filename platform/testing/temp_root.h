// Test support: a fresh ORV root in a temporary folder for one test.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace orvtest {

// A new folder for one test's scratch files, "" when none can be made. Always
// below /tmp, whatever TMPDIR says: tests paste these paths into command
// lines and into the environment of the programs they run.
std::string MakeScratchFolder(std::string_view prefix);

// Sets (a value) or clears (nullptr) an environment variable for the life of
// the object, and restores what was there before.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_, previous_;
  bool hadPrevious_ = false;
};

class TempRoot {
 public:
  // Creates the folder and points ORV_ROOT at it; the old value comes back
  // and the folder is removed when the object goes.
  TempRoot();
  ~TempRoot();
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

  const std::string& path() const { return path_; }
  // A host path below the root.
  std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }
  // Writes a file below the root (folders created), bytes as given.
  void Write(std::string_view relative, std::string_view bytes) const;
  std::string Read(std::string_view relative) const;
  bool Has(std::string_view relative) const;
  // Every file and link below `relative` (the root itself when empty): its
  // path with its bytes, a link's with "-> " and where it points, a
  // folder's with "/", a FIFO's or socket's without its content, a file over
  // 1 GB (a sparse one) with its size only. Links from the build root are
  // left out.
  std::map<std::string, std::string> Snapshot(std::string_view relative = "") const;
  // Links a file or folder of the build root (libraries, language files).
  void LinkFromBuild(std::string_view relative) const;

 private:
  std::string path_;
  ScopedEnv root_;
};

// The bytes of a file, "" when unreadable.
std::string ReadBytes(const std::string& hostPath);
// The fixture file below a source folder ("encoder/matrix_i/testdata/x").
std::string SourcePath(std::string_view relative);

}  // namespace orvtest
