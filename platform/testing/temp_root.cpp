#include "platform/testing/temp_root.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace orvtest {

namespace {
const char* NonEmpty(const std::string& folder) {
  if (folder.empty()) throw std::runtime_error("mkdtemp failed");
  return folder.c_str();
}
}  // namespace

std::string MakeScratchFolder(std::string_view prefix) {
  std::string pattern = "/tmp/" + std::string(prefix) + "-XXXXXX";
  return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (const char* old = std::getenv(name)) {
    previous_ = old;
    hadPrevious_ = true;
  }
  if (value != nullptr) ::setenv(name, value, 1);
  else ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (hadPrevious_) ::setenv(name_.c_str(), previous_.c_str(), 1);
  else ::unsetenv(name_.c_str());
}

// An empty folder name never reaches ORV_ROOT: the throw comes first.
TempRoot::TempRoot() : path_(MakeScratchFolder("orv-root")), root_("ORV_ROOT", NonEmpty(path_)) {}

TempRoot::~TempRoot() {
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void TempRoot::Write(std::string_view relative, std::string_view bytes) const {
  fs::path target = fs::path(path_) / std::string(relative);
  fs::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempRoot::Read(std::string_view relative) const { return ReadBytes(*this / relative); }

bool TempRoot::Has(std::string_view relative) const { return fs::exists(fs::path(path_) / std::string(relative)); }

namespace {
constexpr std::uintmax_t kMostSnapshotRead = std::uintmax_t{1} << 30;
}  // namespace

std::map<std::string, std::string> TempRoot::Snapshot(std::string_view relative) const {
  std::map<std::string, std::string> files;
  fs::path top = fs::path(path_) / std::string(relative);
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(top, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    std::string name = fs::relative(it->path(), path_).string();
    if (it->is_symlink()) {
      std::string target = fs::read_symlink(it->path()).string();
#ifdef ORV_BUILD_ROOT
      if (target.starts_with(ORV_BUILD_ROOT)) continue;
#endif
      files[name] = "-> " + target;
    } else if (it->is_directory()) {
      files[name + "/"] = "";
    } else if (!it->is_regular_file()) {
      files[name] = "(not a regular file)";  // a FIFO is not read: it would wait
    } else if (std::uintmax_t size = it->file_size(); size > kMostSnapshotRead) {
      // A sparse file of a size test is told by its size, not read.
      files[name] = "(" + std::to_string(size) + " bytes)";
    } else {
      files[name] = ReadBytes(it->path().string());
    }
  }
  return files;
}

void TempRoot::LinkFromBuild(std::string_view relative) const {
#ifdef ORV_BUILD_ROOT
  fs::path source = fs::path(ORV_BUILD_ROOT) / std::string(relative);
#else
  fs::path source = fs::path(std::getenv("ORV_BUILD_ROOT")) / std::string(relative);
#endif
  fs::path target = fs::path(path_) / std::string(relative);
  fs::create_directories(target.parent_path());
  fs::create_symlink(source, target);
}

std::string ReadBytes(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::string SourcePath(std::string_view relative) {
#ifdef ORV_SOURCE_DIR
  return std::string(ORV_SOURCE_DIR) + "/" + std::string(relative);
#else
  return std::string(relative);
#endif
}

}  // namespace orvtest
