// The files the add-ins read and write: macros, block templates, results, options,
// requests, hand-over files and machine lists. Their text goes on as C
// strings, which end at a NUL byte, so a file that holds one is refused
// whole; so is a file larger than its kind may be, and a file that is there
// but cannot be read. Each shows the message for a file that cannot be read
// and gives nothing. A missing file gives nothing without a message: each
// caller has its own way with it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_caps.h"

namespace camlink {

// The file's bytes, if they may be used.
std::optional<std::string> CheckedFileBytes(const std::string& path, platform::FileKind kind);
// The text with its line ends as "\n".
std::optional<std::string> ReadAddInText(const std::string& path, platform::FileKind kind);
// Its lines without their ends.
std::optional<std::vector<std::string>> ReadAddInLines(const std::string& path, platform::FileKind kind);

// Writes a file whole in text mode. When it cannot, puts the reason on the
// diagnostics channel ("cannot write PATH: why"), which the message boxes
// about it do not give, and gives false.
bool WriteAddInFile(const std::string& path, std::string_view text);
// The same, and shows the message for a file that cannot be written, which
// names the file.
bool WriteAddInText(const std::string& path, const std::string& text);

}  // namespace camlink
