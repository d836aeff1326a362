#include "camlink/engine/addin_files.h"

#include "camlink/engine/addin_state.h"
#include "platform/diagnostic.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "ui/message_box.h"

namespace camlink {

std::optional<std::string> CheckedFileBytes(const std::string& path, platform::FileKind kind) {
  std::string why;
  std::optional<std::string> bytes = platform::ReadTextBytes(path, kind, &why);
  if (!bytes && why != "missing") ui::MessageBox(platform::FormatText(Text(kTextFileNotRead), {path + ": " + why}));
  return bytes;
}

std::optional<std::string> ReadAddInText(const std::string& path, platform::FileKind kind) {
  std::optional<std::string> text = CheckedFileBytes(path, kind);
  if (text) platform::FromTextModeInPlace(*text);
  return text;
}

std::optional<std::vector<std::string>> ReadAddInLines(const std::string& path, platform::FileKind kind) {
  std::optional<std::string> text = ReadAddInText(path, kind);
  if (!text) return std::nullopt;
  return platform::SplitTextLines(*text);
}

bool WriteAddInFile(const std::string& path, std::string_view text) {
  std::string why;
  if (platform::WriteTextFile(path, text, &why)) return true;
  platform::Diagnostic("cannot write " + path + ": " + why);
  return false;
}

bool WriteAddInText(const std::string& path, const std::string& text) {
  if (WriteAddInFile(path, text)) return true;
  ui::MessageBox(platform::FormatText(Text(kTextFileNotWritten), {path}));
  return false;
}

}  // namespace camlink
