// The script-file grammar (docs/ui-script.md): one step a line.
#include <cctype>
#include <map>

#include "platform/cp1252.h"
#include "platform/printable.h"
#include "platform/text_file.h"
#include "ui/script/steps.h"

namespace ui::script {

namespace {

using platform::Excerpt;

struct Token {
  enum Kind { Word, Number, String } kind;
  std::string text;  // word as written; string as CP1252
  long value = 0;    // numbers
  bool hex = false;
};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

const std::map<std::string, int>& KeyNames() {
  static const std::map<std::string, int> names = [] {
    std::map<std::string, int> n = {
        {"vk_back", VK_BACK},
        {"vk_tab", VK_TAB},
        {"vk_return", VK_RETURN},
        {"vk_shift", VK_SHIFT},
        {"vk_control", VK_CONTROL},
        {"vk_menu", VK_MENU},
        {"vk_escape", VK_ESCAPE},
        {"vk_space", VK_SPACE},
        {"vk_prior", VK_PRIOR},
        {"vk_next", VK_NEXT},
        {"vk_end", VK_END},
        {"vk_home", VK_HOME},
        {"vk_left", VK_LEFT},
        {"vk_up", VK_UP},
        {"vk_right", VK_RIGHT},
        {"vk_down", VK_DOWN},
        {"vk_insert", VK_INSERT},
        {"vk_delete", VK_DELETE},
        {"vk_multiply", VK_MULTIPLY},
        {"vk_add", VK_ADD},
        {"vk_separator", VK_SEPARATOR},
        {"vk_subtract", VK_SUBTRACT},
        {"vk_decimal", VK_DECIMAL},
        {"vk_divide", VK_DIVIDE},
        {"vk_oem_1", VK_OEM_1},
        {"vk_oem_plus", VK_OEM_PLUS},
        {"vk_oem_comma", VK_OEM_COMMA},
        {"vk_oem_minus", VK_OEM_MINUS},
        {"vk_oem_period", VK_OEM_PERIOD},
        {"vk_oem_2", VK_OEM_2},
        {"vk_oem_3", VK_OEM_3},
        {"vk_oem_4", VK_OEM_4},
        {"vk_oem_5", VK_OEM_5},
        {"vk_oem_6", VK_OEM_6},
        {"vk_oem_7", VK_OEM_7},
        {"vk_packet", VK_PACKET},
    };
    for (int i = 0; i < 10; ++i) {
      n["vk_" + std::to_string(i)] = '0' + i;
      n["vk_numpad" + std::to_string(i)] = VK_NUMPAD0 + i;
    }
    for (char c = 'a'; c <= 'z'; ++c) n[std::string("vk_") + c] = c - 'a' + 'A';
    for (int i = 1; i <= 12; ++i) n["vk_f" + std::to_string(i)] = VK_F1 + i - 1;
    return n;
  }();
  return names;
}

const std::map<std::string, int>& ButtonNames() {
  static const std::map<std::string, int> names = {
      {"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
      {"ignore", IDIGNORE}, {"yes", IDYES},       {"no", IDNO},
  };
  return names;
}

// Splits a line into tokens; false with the reason.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, std::string& why) {
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string text;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d != '\\') {
          text += d;
          continue;
        }
        if (i >= line.size()) break;
        char e = line[i++];
        switch (e) {
          case 'n': text += '\n'; break;
          case 't': text += '\t'; break;
          case 'r': text += '\r'; break;
          case '\\': text += '\\'; break;
          case '"': text += '"'; break;
          case 'x': {
            if (i + 2 > line.size() || !std::isxdigit(static_cast<unsigned char>(line[i])) ||
                !std::isxdigit(static_cast<unsigned char>(line[i + 1]))) {
              why = "\\x needs two hex digits";
              return false;
            }
            text += static_cast<char>(std::stoi(std::string(line.substr(i, 2)), nullptr, 16));
            i += 2;
            break;
          }
          default: why = "unknown escape \\" + platform::Printable(std::string(1, e)); return false;
        }
      }
      if (!closed) {
        why = "unterminated string";
        return false;
      }
      tokens.push_back({Token::String, text});
    } else {
      std::size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"' &&
             line[i] != '#')
        ++i;
      std::string word(line.substr(start, i - start));
      Token t{Token::Word, word};
      std::string digits = word;
      bool negative = !digits.empty() && digits[0] == '-';
      if (negative) digits.erase(0, 1);
      bool hex = digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
      std::string body = hex ? digits.substr(2) : digits;
      bool numeric = !body.empty() && body.size() <= 9;
      for (char d : body)
        numeric = numeric &&
                  (hex ? std::isxdigit(static_cast<unsigned char>(d)) : std::isdigit(static_cast<unsigned char>(d)));
      if (numeric) {
        t.kind = Token::Number;
        t.value = std::stol(body, nullptr, hex ? 16 : 10) * (negative ? -1 : 1);
        t.hex = hex;
      }
      tokens.push_back(t);
    }
  }
  return true;
}

class LineParser {
 public:
  LineParser(std::vector<Token> tokens, std::string where) : tokens_(std::move(tokens)), where_(std::move(where)) {}

  const std::string& error() const { return error_; }
  bool AtEnd() const { return pos_ >= tokens_.size(); }
  bool PeekNumber() const { return !AtEnd() && tokens_[pos_].kind == Token::Number && !tokens_[pos_].hex; }
  bool PeekString() const { return !AtEnd() && tokens_[pos_].kind == Token::String; }
  bool PeekWord(std::string_view w) const {
    return !AtEnd() && tokens_[pos_].kind == Token::Word && Lower(tokens_[pos_].text) == w;
  }

  std::string Word(const char* what) {
    if (AtEnd() || tokens_[pos_].kind != Token::Word) return Fail(what), std::string();
    return Lower(tokens_[pos_++].text);
  }
  int Id() {
    if (!PeekNumber() || tokens_[pos_].value < 0) return Fail("a control id"), 0;
    return static_cast<int>(tokens_[pos_++].value);
  }
  int Number(const char* what) {
    if (!PeekNumber()) return Fail(what), 0;
    return static_cast<int>(tokens_[pos_++].value);
  }
  std::string String() {
    if (!PeekString()) return Fail("a text in double quotes"), std::string();
    return tokens_[pos_++].text;
  }
  // VK_ name or 0xHH, with an optional "shift+".
  bool KeyCode(int& vk, bool& shift) {
    if (AtEnd() || tokens_[pos_].kind == Token::String || (tokens_[pos_].kind == Token::Number && !tokens_[pos_].hex))
      return Fail("a key (VK_ name or 0xHH)"), false;
    const Token& t = tokens_[pos_];
    std::string word = Lower(t.text);
    shift = word.rfind("shift+", 0) == 0;
    if (shift) word.erase(0, 6);
    if (word.size() > 2 && word[0] == '0' && word[1] == 'x') {
      std::string body = word.substr(2);
      if (body.empty() || body.size() > 2 || body.find_first_not_of("0123456789abcdef") != std::string::npos)
        return Fail("a key (VK_ name or 0xHH)"), false;
      vk = std::stoi(body, nullptr, 16);
    } else {
      auto it = KeyNames().find(word);
      if (it == KeyNames().end()) {
        error_ = where_ + ": unknown key \"" + Excerpt(t.text) + "\"";
        return false;
      }
      vk = it->second;
    }
    ++pos_;
    return true;
  }
  bool End() {
    if (!error_.empty()) return false;
    if (!AtEnd()) {
      const Token& t = tokens_[pos_];
      error_ = where_ + ": unexpected " + Found(t);
      return false;
    }
    return true;
  }
  void Fail(const char* expected) {
    if (!error_.empty()) return;
    if (AtEnd()) {
      error_ = where_ + ": expected " + expected + " at the end of the line";
    } else {
      const Token& t = tokens_[pos_];
      error_ = where_ + ": expected " + expected + ", found " + Found(t);
    }
  }
  void Error(std::string message) {
    if (error_.empty()) error_ = where_ + ": " + message;
  }
  static std::string Found(const Token& t) {
    return t.kind == Token::String ? "text \"" + Excerpt(t.text) + "\"" : "\"" + Excerpt(t.text) + "\"";
  }

 private:
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  std::string where_;
  std::string error_;
};

}  // namespace

bool Driver::Load(std::string_view scriptText) {
  bool ok = true;
  std::size_t firstNew = state_->steps.size();
  std::vector<std::pair<std::size_t, std::string>> labels;  // step index -> "line N"
  int lineNumber = 0;
  for (const std::string& line : platform::SplitTextLines(scriptText)) {
    ++lineNumber;
    std::string where = "line " + std::to_string(lineNumber);
    std::vector<Token> tokens;
    std::string why;
    // Scripts are written in UTF-8; everything from here on is CP1252.
    if (!Tokenize(platform::Utf8ToCp1252(line), tokens, why)) {
      state_->errors.push_back(where + ": " + why);
      ok = false;
      break;
    }
    if (tokens.empty()) continue;
    LineParser p(tokens, where);
    std::string step = p.Word("a step");
    std::size_t before = state_->steps.size();
    if (step == "dialog") {
      int idd = p.Number("an IDD");
      if (p.End()) Expect(idd);
    } else if (step == "focus") {
      int id = p.Id();
      if (p.End()) Focus(id);
    } else if (step == "click" || step == "dblclick") {
      int id = p.Id();
      bool hasRow = p.PeekWord("row");
      int row = -1;
      if (hasRow) {
        p.Word("row");
        row = p.Number("a row number");
      }
      if (p.End()) {
        if (step == "dblclick") DoubleClick(id, row);
        else if (hasRow) ClickRow(id, row);
        else Click(id);
      }
    } else if (step == "select") {
      int id = p.Id();
      if (p.PeekString()) {
        std::string text = p.String();
        if (p.End()) Select(id, text);
      } else {
        int index = p.Number("an entry number or a text in double quotes");
        if (p.End()) Select(id, index);
      }
    } else if (step == "check" || step == "uncheck") {
      int id = p.Id();
      if (p.End()) Check(id, step == "check");
    } else if (step == "type") {
      int id = p.PeekNumber() ? p.Id() : 0;
      std::string text = p.String();
      if (p.End()) Type(id, text);
    } else if (step == "key") {
      int id = p.PeekNumber() ? p.Id() : 0;
      std::vector<std::pair<int, bool>> keys;
      do {
        int vk = 0;
        bool shift = false;
        if (!p.KeyCode(vk, shift)) break;
        keys.emplace_back(vk, shift);
      } while (!p.AtEnd());
      if (p.End())
        for (auto [vk, shift] : keys) Key(id, vk, shift);
    } else if (step == "settext") {
      int id = p.Id();
      std::string text = p.String();
      if (p.End()) SetText(id, text);
    } else if (step == "ok") {
      if (p.End()) Ok();
    } else if (step == "cancel") {
      if (p.End()) Cancel();
    } else if (step == "message") {
      std::string button = p.Word("a button (ok, cancel, yes, no, abort, retry, ignore)");
      auto it = ButtonNames().find(button);
      if (p.error().empty() && it == ButtonNames().end()) p.Error("unknown button \"" + Excerpt(button) + "\"");
      std::optional<std::string> text;
      if (p.PeekString()) text = p.String();
      if (p.End()) MessageBox(it->second, text);
    } else if (step == "file") {
      if (p.PeekWord("cancel")) {
        p.Word("cancel");
        if (p.End()) FileCancel();
      } else {
        std::string path = p.String();
        if (p.End()) File(path);
      }
    } else if (step == "expect") {
      if (p.PeekWord("caption")) {
        p.Word("caption");
        std::string text = p.String();
        if (p.End()) ExpectCaption(text);
      } else if (p.PeekWord("focus")) {
        p.Word("focus");
        int id = 0;
        if (p.PeekWord("none")) p.Word("none");
        else id = p.Id();
        if (p.End()) ExpectFocus(id);
      } else {
        int id = p.Id();
        std::string what = p.Word(
            "what to expect (text, enabled, disabled, visible, hidden, checked, unchecked, selected, count, row)");
        if (what == "text") {
          std::string text = p.String();
          if (p.End()) ExpectText(id, text);
        } else if (what == "enabled" || what == "disabled") {
          if (p.End()) ExpectEnabled(id, what == "enabled");
        } else if (what == "visible" || what == "hidden") {
          if (p.End()) ExpectVisible(id, what == "visible");
        } else if (what == "checked" || what == "unchecked") {
          if (p.End()) ExpectChecked(id, what == "checked");
        } else if (what == "selected") {
          int index = p.Number("an entry number (-1: none)");
          if (p.End()) ExpectSelection(id, index);
        } else if (what == "count") {
          int count = p.Number("a number of entries");
          if (p.End()) ExpectCount(id, count);
        } else if (what == "row") {
          int row = p.Number("a row number");
          std::string text = p.String();
          if (p.End()) ExpectRow(id, row, text);
        } else if (p.error().empty()) {
          p.Error("cannot expect \"" + Excerpt(what) + "\"");
        }
      }
    } else if (p.error().empty()) {
      p.Error("unknown step \"" + Excerpt(step) + "\"");
    }
    if (!p.error().empty()) {
      state_->errors.push_back(p.error());
      ok = false;
      break;  // the first error is the one to mend; later lines may follow from it
    }
    for (std::size_t i = before; i < state_->steps.size(); ++i) labels.emplace_back(i, where);
  }
  for (auto& [index, where] : labels) state_->steps[index].where = where;
  if (!ok) {
    state_->steps.resize(firstNew);
    state_->aborted = true;
  }
  return ok;
}

}  // namespace ui::script
