// The files the add-ins read: macros, block templates, results, options,
// requests, hand-over files and machine lists. Their text goes on as C
// strings, which end at a NUL byte, so a file that holds one is refused
// whole; so is a file larger than its kind may be, and a file that is there
// but cannot be read. Each shows the message for a file that cannot be read
// and gives nothing. A missing file gives nothing without a message: each
// caller has its own way with it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/file_caps.h"

namespace camlink {

// The file's bytes, if they may be used.
std::optional<std::string> CheckedFileBytes(const std::string& path, platform::FileKind kind);
// The text with its line ends as "\n".
std::optional<std::string> ReadAddInText(const std::string& path, platform::FileKind kind);
// Its lines without their ends.
std::optional<std::vector<std::string>> ReadAddInLines(const std::string& path, platform::FileKind kind);

}  // namespace camlink
