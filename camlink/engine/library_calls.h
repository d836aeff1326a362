// The libraries of other deliverables that an add-in or the launcher calls:
// loaded by their fixed path for one call and unloaded after it. A missing
// library or export is reported with the system's message and the action is
// abandoned (nothing returned); the host goes on.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/library.h"

namespace camlink {

// A library loaded for one call and the export looked up in it.
struct BoundExport {
  std::unique_ptr<platform::Library> library;
  void* function = nullptr;
};
// Nothing, after the message `cannotLoad` or `noExport` (each with the
// library's path for %s), when the library or the export is missing.
std::optional<BoundExport> BindExport(const char* path, const char* name, const std::string& cannotLoad,
                                      const std::string& noExport);

// BauZava (or another export) of the block template library: nonzero when
// it wrote a block.
std::optional<int> CallBlockLibrary(int mode, const char* exportName = nullptr);
// The block editor's CAM entry: the edited block text (the input on Cancel).
std::optional<std::string> CallBlockEditor(std::string_view blockText);
// The encoder with the joined program, the program name and the output path;
// false when it could not be called.
bool CallEncoder(const std::string& programText, const std::string& programName, const std::string& outputPath);
// The converter of the output format with the program file and the control
// name; false when it could not be called.
bool CallConverter(std::size_t format, const std::string& programPath);

}  // namespace camlink
