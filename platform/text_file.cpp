#include "platform/text_file.h"

#include <cstring>

#include "platform/files.h"

namespace platform {

// The text is never longer than the bytes on disk. The runs between CR LF
// pairs move down whole: a program text is read once per call.
void FromTextModeInPlace(std::string& s) {
  char* data = s.data();
  std::size_t size = s.size(), out = 0, from = 0;
  while (const void* found = std::memchr(data + from, '\r', size - from)) {
    std::size_t cr = static_cast<std::size_t>(static_cast<const char*>(found) - data);
    std::size_t keep = cr + 1 < size && data[cr + 1] == '\n' ? cr : cr + 1;  // a lone CR stays
    if (out != from) std::memmove(data + out, data + from, keep - from);
    out += keep - from;
    from = cr + 1;
  }
  if (out != from) std::memmove(data + out, data + from, size - from);
  s.resize(out + size - from);
}

std::string FromTextMode(std::string_view disk) {
  std::string out(disk);
  FromTextModeInPlace(out);
  return out;
}

std::string ToTextMode(std::string_view memory) {
  std::string out;
  out.reserve(memory.size() + memory.size() / 32);
  for (char c : memory) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

std::optional<std::string> ReadTextFile(std::string_view path, FileKind kind, std::string* why) {
  std::optional<std::string> text = ReadFile(path, kind, why);
  if (!text) return std::nullopt;
  FromTextModeInPlace(*text);
  return text;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(std::string_view path, FileKind kind, std::string* why) {
  std::optional<std::string> text = ReadTextFile(path, kind, why);
  if (!text) return std::nullopt;
  return SplitTextLines(*text);
}

bool WriteTextFile(std::string_view path, std::string_view text, std::string* why) {
  return WriteFileWhole(path, ToTextMode(text), why);
}

bool WriteTextLines(std::string_view path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return WriteTextFile(path, text);
}

}  // namespace platform
