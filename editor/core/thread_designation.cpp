#include "editor/core/thread_designation.h"

namespace editor {
namespace {

constexpr std::string_view kFractions[] = {"1/2", "1/4", "1/8", "1/16"};
constexpr std::string_view kFractionLetters[] = {"H", "Q", "E", "S"};
constexpr std::string_view kUnNumbered[] = {"0-80", "1-64", "1-72", "2-56", "2-64", "3-48", "3-56",
                                            "4-40", "4-48", "5-40", "5-44", "6-32", "6-40", "8-32",
                                            "8-36", "10-24", "10-32", "12-24", "12-28"};

std::string_view FractionLetter(std::string_view fraction) {
  for (std::size_t i = 0; i < std::size(kFractions); ++i)
    if (kFractions[i] == fraction) return kFractionLetters[i];
  return "";
}

}  // namespace

std::span<const std::string_view> ThreadFractions() { return kFractions; }
std::span<const std::string_view> UnNumberedSizes() { return kUnNumbered; }

std::string_view ThreadKindSuffix(ThreadKind kind) {
  static constexpr std::string_view suffixes[] = {"-M", "-UN", "-UNn", "-PT", "-PF", "-PS"};
  return suffixes[static_cast<int>(kind)];
}

std::optional<std::string> BuildThreadDesignation(ThreadKind kind, const ThreadInputs& in) {
  switch (kind) {
    case ThreadKind::Metric:
      if (in.metricSize.empty()) return std::nullopt;
      return "M " + in.metricSize;
    case ThreadKind::Un: {
      if (in.unFraction.empty() || in.unSize.empty()) return std::nullopt;
      std::string_view letter = FractionLetter(in.unFraction);
      std::string mark = letter.empty() ? std::string() : std::string(letter) + "-";
      return "UN " + in.unSize + mark + in.unThreads;
    }
    case ThreadKind::UnNumbered:
      if (in.unNumber.empty()) return std::nullopt;
      return "UNn " + in.unNumber;
    case ThreadKind::PipeRegular:
    case ThreadKind::PipeFine:
    case ThreadKind::PipeStandard: {
      if (in.pipeFraction.empty() || in.pipeSize.empty()) return std::nullopt;
      std::string_view prefix = kind == ThreadKind::PipeRegular ? "PT " : kind == ThreadKind::PipeFine ? "PF " : "PS ";
      return std::string(prefix) + in.pipeSize + std::string(FractionLetter(in.pipeFraction));
    }
  }
  return std::nullopt;
}

}  // namespace editor
