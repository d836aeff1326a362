#include "platform/texts.h"

#include <charconv>

#include "platform/diagnostic.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

std::string LanguageFileFor(const std::string& lang) {
  if (lang == "DEU") return "c:\\ORV\\Common\\LangGerman.lng";
  if (lang == "ENG") return "c:\\ORV\\Common\\LangEnglish.lng";
  return {};
}

const std::string& TextTable::operator()(int id) const {
  static const std::string empty;
  if (id < base_ || static_cast<std::size_t>(id - base_) >= entries_.size()) return empty;
  return entries_[static_cast<std::size_t>(id - base_)];
}

void TextTable::Set(int id, std::string text) {
  if (id < base_ || static_cast<std::size_t>(id - base_) >= entries_.size()) return;
  entries_[static_cast<std::size_t>(id - base_)] = std::move(text);
}

void TextTable::Clear() {
  for (std::string& entry : entries_) entry.clear();
}

std::vector<std::pair<int, std::string>> ParseLanguageFile(std::string_view content) {
  std::vector<std::pair<int, std::string>> out;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    std::string_view line = content.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? content.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) continue;
    int id = 0;
    auto [ptr, ec] = std::from_chars(line.data(), line.data() + tab, id);
    if (ec != std::errc() || ptr != line.data() + tab) continue;
    out.emplace_back(id, std::string(line.substr(tab + 1)));
  }
  return out;
}

void LoadLanguageTexts(const std::string& lang, TextTable& table, int first, int last,
                       const BuiltinText* builtins, std::size_t builtinCount) {
  std::string file = LanguageFileFor(lang);
  if (!file.empty()) {
    std::string why;
    if (std::optional<std::string> content = ReadTextBytes(file, FileKind::kLanguage, &why)) {
      for (auto& [id, text] : ParseLanguageFile(*content))
        if (id >= first && id <= last) table.Set(id, std::move(text));
    } else if (why != "missing") {
      Warning("cannot read the language file " + MapPath(file) + ": " + why + "; the built-in texts are shown");
    }
  }
  for (std::size_t i = 0; i < builtinCount; ++i)
    if (table(builtins[i].id).empty()) table.Set(builtins[i].id, builtins[i].text);
}

}  // namespace platform
