// Text mode: CR LF on disk, "\n" in memory; a lone LF on read is accepted.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_caps.h"

namespace platform {

std::string FromTextMode(std::string_view disk);   // CR LF -> "\n"
std::string ToTextMode(std::string_view memory);   // "\n" -> CR LF
void FromTextModeInPlace(std::string& text);       // one pass, no copy

// The file's text with its line ends as "\n"; nothing when unreadable or
// larger than its kind may be, and `why` says which (see ReadFile).
std::optional<std::string> ReadTextFile(std::string_view path, FileKind kind, std::string* why = nullptr);
// Its lines without their ends; a last line without an end counts too.
std::optional<std::vector<std::string>> ReadTextLines(std::string_view path, FileKind kind,
                                                      std::string* why = nullptr);
// The lines of a text in memory, as ReadTextLines gives them.
std::vector<std::string> SplitTextLines(std::string_view text);

// Whole-file write in text mode (see WriteFileWhole).
bool WriteTextFile(std::string_view path, std::string_view text, std::string* why = nullptr);
// Each line followed by a line end.
bool WriteTextLines(std::string_view path, const std::vector<std::string>& lines);

}  // namespace platform
