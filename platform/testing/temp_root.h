// Test support: a fresh ORV root in a temporary folder for one test.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace orvtest {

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
  std::string previous_;
  bool hadPrevious_ = false;
};

// The bytes of a file, "" when unreadable.
std::string ReadBytes(const std::string& hostPath);
// The fixture file below a source folder ("encoder/matrix_i/testdata/x").
std::string SourcePath(std::string_view relative);

}  // namespace orvtest
