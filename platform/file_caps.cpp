#include "platform/file_caps.h"

#include <cstdio>
#include <iterator>

namespace platform {
namespace {

constexpr std::uintmax_t kMB = std::uintmax_t{1} << 20;

struct SizeCap {
  FileKind kind;
  std::uintmax_t most;
  const char* what;  // as in "more than the 1 GB a drawing may have"
};

// Real files: drawings of a few hundred MB at most, scripts and program or
// block texts of a few hundred kB, configuration files of a few lines,
// language files of some thousand texts, a machine's files of a few MB.
constexpr SizeCap kCaps[] = {
    {FileKind::kDrawing, 1024 * kMB, "a drawing"},
    {FileKind::kScript, 64 * kMB, "a script"},
    {FileKind::kProgramText, 64 * kMB, "a program text"},
    {FileKind::kBlockText, 64 * kMB, "a block text"},
    {FileKind::kHandOver, 64 * kMB, "a hand-over file"},
    {FileKind::kConfiguration, 1 * kMB, "a configuration file"},
    {FileKind::kLanguage, 16 * kMB, "a language file"},
    {FileKind::kMachineData, 64 * kMB, "a machine's data file"},
    {FileKind::kProgramFile, 256 * kMB, "a program file"},
};

const SizeCap& CapOf(FileKind kind) {
  for (const SizeCap& cap : kCaps)
    if (cap.kind == kind) return cap;
  return kCaps[std::size(kCaps) - 1];
}

}  // namespace

std::uintmax_t MostBytes(FileKind kind) { return CapOf(kind).most; }

std::string SizeText(std::uintmax_t size) {
  static const char* const units[] = {"bytes", "kB", "MB", "GB", "TB"};
  std::size_t unit = 0;
  std::uintmax_t scale = 1;
  while (unit + 1 < std::size(units) && size / scale >= 1024) {
    scale *= 1024;
    ++unit;
  }
  if (size % scale == 0) return std::to_string(size / scale) + " " + units[unit];
  // Tenths rounded up, in whole numbers: no floating point near the cap.
  std::uintmax_t tenths = size / scale * 10 + ((size % scale) * 10 + scale - 1) / scale;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " " + units[unit];
}

std::string MoreThanCap(FileKind kind) {
  const SizeCap& cap = CapOf(kind);
  return "more than the " + SizeText(cap.most) + " " + cap.what + " may have";
}

std::string TooLarge(std::uintmax_t size, FileKind kind) {
  return size <= MostBytes(kind) ? "" : SizeText(size) + ", " + MoreThanCap(kind);
}

}  // namespace platform
