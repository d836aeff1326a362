// Thread designations as the thread picker builds them from kind and size.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace editor {

enum class ThreadKind { Metric = 0, Un = 1, UnNumbered = 2, PipeRegular = 3, PipeFine = 4, PipeStandard = 5 };

struct ThreadInputs {
  std::string metricSize = {};
  std::string unFraction = {};
  std::string unSize = {};
  std::string unThreads = {};
  std::string unNumber = {};
  std::string pipeFraction = {};
  std::string pipeSize = {};
};

// The designation, or none when the kind's inputs are incomplete.
std::optional<std::string> BuildThreadDesignation(ThreadKind kind, const ThreadInputs& in);
// The suffix of the incomplete-input message: "-M", "-UN", ...
std::string_view ThreadKindSuffix(ThreadKind kind);

// The choices of the picker's combo boxes.
std::span<const std::string_view> ThreadFractions();
std::span<const std::string_view> UnNumberedSizes();

}  // namespace editor
