// A library's table of user-interface texts, filled from the language file
// that the configuration chooses, with built-in German texts for every entry
// the file leaves empty.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct BuiltinText {
  int id;
  const char* text;  // CP1252
};

// The language file for a language: "c:\ORV\Common\LangGerman.lng" for "DEU",
// "...LangEnglish.lng" for "ENG", empty for anything else.
std::string LanguageFileFor(const std::string& lang);

class TextTable {
 public:
  // Entries for ids base .. base + size - 1.
  TextTable(int base, std::size_t size) : base_(base), entries_(size) {}
  // The text of an id; "" outside the table.
  const std::string& operator()(int id) const;
  void Set(int id, std::string text);
  int base() const { return base_; }
  std::size_t size() const { return entries_.size(); }
  void Clear();

 private:
  int base_;
  std::vector<std::string> entries_;
};

// Fills ids first..last of the table from the language file of `lang` (a
// missing file or id leaves the entry as it is, without a message), then
// every empty entry that has a built-in text takes it.
void LoadLanguageTexts(const std::string& lang, TextTable& table, int first, int last,
                       const BuiltinText* builtins, std::size_t builtinCount);

// The parsed language file: id -> text. Broken lines are skipped.
std::vector<std::pair<int, std::string>> ParseLanguageFile(std::string_view content);

}  // namespace platform
