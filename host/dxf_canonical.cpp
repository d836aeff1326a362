#include "host/dxf_canonical.h"

#include <dxflib/dl_codes.h>

#include <array>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "host/messages.h"
#include "platform/numbers.h"

namespace host {
namespace {

// The counts dxflib allocates by, and the group each counts.
struct CountRule {
  std::string_view entity;
  int countCode;
  int itemCode;
};
constexpr std::array<CountRule, 5> kCounts = {{
    {"LWPOLYLINE", 90, 10},
    {"SPLINE", 72, 40},
    {"SPLINE", 73, 10},
    {"SPLINE", 74, 11},
    {"LEADER", 76, 10},
}};

// fgets into DL_DXF_MAXLINE bytes keeps the text, a CR and the LF together.
constexpr std::size_t kMostLine = DL_DXF_MAXLINE - 3;
constexpr int kLastCode = 1071;

bool IntegerGroup(int c) {
  return (c >= 60 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 299) || (c >= 370 && c <= 389) ||
         (c >= 400 && c <= 409) || (c >= 420 && c <= 459) || (c >= 1060 && c <= 1071);
}
bool RealGroup(int c) {
  return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469) ||
         (c >= 1010 && c <= 1059);
}

// What dxflib keeps of a line: up to a NUL, without the blanks around it.
std::string_view Trim(std::string_view s) {
  s = s.substr(0, s.find('\0'));
  constexpr std::string_view kBlank = " \t\r\v\f";
  std::size_t b = s.find_first_not_of(kBlank);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(kBlank) - b + 1);
}

std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return u;
}

// A whole number as written in a DXF file, saturated to 32 bits.
std::optional<long long> WholeNumber(std::string_view s) {
  bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  long long v = 0;
  for (char c : s) v = std::min<long long>(v * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
  return negative ? std::max<long long>(-v, INT_MIN) : std::min<long long>(v, INT_MAX);
}

std::string SectionWord(const std::string& name) {
  static const std::array<std::pair<std::string_view, std::string_view>, 6> kWords = {{
      {"ENTITIES", "entity"}, {"BLOCKS", "block"}, {"HEADER", "header"},
      {"TABLES", "table"}, {"CLASSES", "class"}, {"OBJECTS", "object"},
  }};
  for (const auto& [section, word] : kWords)
    if (name == section) return std::string(word);
  std::string lower = name;
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

class Canonical {
 public:
  explicit Canonical(std::string_view bytes) : bytes_(bytes) {}

  DxfText Run() {
    DxfText out;
    text_.reserve(bytes_.size() + bytes_.size() / 8);
    if (bytes_.substr(0, 18) == "AutoCAD Binary DXF") return Fail(out, "binary DXF is not read");
    // Editors that write UTF-8 may put its byte order mark first.
    if (bytes_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    std::string_view codeLine, valueLine;
    while (NextLine(codeLine)) {
      int codeAt = line_;
      std::string_view codeText = Trim(codeLine);
      std::optional<long long> code = WholeNumber(codeText);
      // A file cut within its last line ends early, whatever that line holds.
      if ((!code || *code < 0 || *code > kLastCode) && CutShort()) break;
      if (!code || *code < 0 || *code > kLastCode)
        return Fail(out, "line " + std::to_string(codeAt) + ": \"" + Excerpt(codeText) + "\" is not a group code; nothing read");
      if (!NextLine(valueLine)) break;
      std::string_view whole = Trim(valueLine), value = whole.substr(0, kMostLine);
      int c = static_cast<int>(*code);
      std::string canonical;
      if (IntegerGroup(c)) {
        std::optional<long long> n = WholeNumber(value);
        if (!n && CutShort()) break;
        if (!n)
          return Fail(out, "line " + std::to_string(line_) + ": \"" + Excerpt(value) + "\" is not a whole number (group " +
                               std::to_string(c) + "); nothing read");
        canonical = std::to_string(*n);
      } else if (RealGroup(c)) {
        // dxflib reads a decimal comma as a point, as writers in some locales put it.
        std::string real(value);
        std::replace(real.begin(), real.end(), ',', '.');
        platform::ScannedNumber n = platform::ScanNumber(real);
        // Not a number, or one out of range: values that the reader refuses.
        canonical = n.length != real.size() ? "nan" : std::isfinite(n.value) ? std::move(real) : "inf";
      } else {
        // A section's name cut by the file's end names no section.
        if (c == 2 && expectSection_ && CutShort()) break;
        bool blockName = c == 2 && (entity_ == "BLOCK" || entity_ == "INSERT");
        // Names of a whole line's length are marked too, so that none of them
        // is taken for the cut form of a longer one.
        canonical = blockName && whole.size() >= kMostLine ? LongName(whole) : std::string(value);
      }
      if (!Group(c, std::move(canonical))) break;
    }
    Flush();
    out.text = std::move(text_);
    out.looksLikeDxf = sawSection_;
    if (!section_.empty())
      return Fail(out, "the drawing ends at line " + std::to_string(line_) + " inside its " + SectionWord(section_) +
                           " section; nothing read");
    if (!sawEof_) return Fail(out, "the drawing ends at line " + std::to_string(line_) + " before its EOF; nothing read");
    return out;
  }

 private:
  struct Item {
    int code;
    std::string value;
  };

  // A block's name that dxflib would cut to its line stays told apart from
  // every other: its cut form ends in a number of its own.
  std::string LongName(std::string_view whole) {
    auto [at, added] = longNames_.try_emplace(Upper(whole), longNames_.size() + 1);
    std::string mark = "~" + std::to_string(at->second);
    return std::string(whole.substr(0, kMostLine - mark.size())) + mark;
  }

  DxfText Fail(DxfText& out, std::string why) {
    // A file with a section line anywhere is a drawing that went wrong.
    out.looksLikeDxf = sawSection_ || bytes_.find("SECTION") != std::string_view::npos;
    out.error = std::move(why);
    out.text.clear();
    return std::move(out);
  }

  // The last line read is the file's last, without its line end.
  bool CutShort() const { return pos_ >= bytes_.size() && !bytes_.empty() && bytes_.back() != '\n'; }

  bool NextLine(std::string_view& line) {
    if (pos_ >= bytes_.size()) return false;
    std::size_t lf = bytes_.find('\n', pos_);
    std::size_t stop = lf == std::string_view::npos ? bytes_.size() : lf;
    line = bytes_.substr(pos_, stop - pos_);
    pos_ = lf == std::string_view::npos ? bytes_.size() : lf + 1;
    ++line_;
    return true;
  }

  // Takes one group; false after EOF.
  bool Group(int code, std::string value) {
    if (code == 0) {
      Flush();
      std::string name = Upper(value);
      entity_ = name;
      if (expectSection_) section_.clear();
      expectSection_ = name == "SECTION";
      if (name == "SECTION") sawSection_ = true;
      if (name == "ENDSEC") section_.clear();
      for (std::size_t i = 0; i < kCounts.size(); ++i) inEntity_[i] = name == kCounts[i].entity;
      if (name == "EOF") sawEof_ = true;
    } else if (code == 2 && expectSection_) {
      section_ = Upper(value);
      expectSection_ = false;
    }
    for (std::size_t i = 0; i < kCounts.size(); ++i)
      if (inEntity_[i] && code == kCounts[i].itemCode) ++held_[i];
    items_.push_back({code, std::move(value)});
    if (sawEof_) Flush();
    return !sawEof_;
  }

  // Writes the entity gathered so far, its counts set to what it holds.
  void Flush() {
    for (const Item& item : items_) {
      const std::string* value = &item.value;
      std::string count;
      for (std::size_t i = 0; i < kCounts.size(); ++i)
        if (inEntity_[i] && item.code == kCounts[i].countCode) value = &(count = std::to_string(held_[i]));
      text_ += std::to_string(item.code);
      text_ += '\n';
      text_ += *value;
      text_ += '\n';
    }
    items_.clear();
    held_.fill(0);
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  int line_ = 0;
  std::string section_, text_, entity_;
  bool expectSection_ = false, sawSection_ = false, sawEof_ = false;
  std::array<bool, kCounts.size()> inEntity_{};
  std::array<std::size_t, kCounts.size()> held_{};
  std::vector<Item> items_;
  std::map<std::string, std::size_t, std::less<>> longNames_;
};

}  // namespace

DxfText CanonicalDxf(std::string_view bytes) { return Canonical(bytes).Run(); }

}  // namespace host
