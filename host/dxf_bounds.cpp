#include "host/dxf_bounds.h"

#include <dxflib/dl_codes.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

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

struct Edit {
  std::size_t from, to;
  std::string text;
};

std::string_view Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool IsEntity(std::string_view value, std::string_view name) {
  value = Trim(value);
  return std::equal(value.begin(), value.end(), name.begin(), name.end(),
                    [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 'a' + 'A' : a) == b; });
}

class Bounder {
 public:
  explicit Bounder(std::string_view bytes) : bytes_(bytes) {}

  std::string Run() {
    std::string_view code, value;
    std::size_t valueAt = 0;
    while (NextLine(code) && NextLine(value, &valueAt)) {
      int number = 0;
      std::string_view trimmed = Trim(code);
      if (std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number).ec != std::errc()) continue;
      if (number == 0) {
        FinishEntity();
        for (std::size_t i = 0; i < kCounts.size(); ++i) inEntity_[i] = IsEntity(value, kCounts[i].entity);
        continue;
      }
      for (std::size_t i = 0; i < kCounts.size(); ++i) {
        if (!inEntity_[i]) continue;
        if (number == kCounts[i].itemCode) ++items_[i];
        if (number == kCounts[i].countCode) declared_.push_back({i, valueAt, valueAt + value.size(), value});
      }
    }
    FinishEntity();
    if (edits_.empty()) return std::string(bytes_);
    std::stable_sort(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) { return a.from < b.from; });
    std::string out;
    out.reserve(bytes_.size());
    std::size_t copied = 0;
    for (const Edit& edit : edits_) {
      if (edit.from < copied) continue;  // inside a line already rewritten
      out.append(bytes_.substr(copied, edit.from - copied));
      out += edit.text;
      copied = edit.to;
    }
    out.append(bytes_.substr(copied));
    return out;
  }

 private:
  struct Declared {
    std::size_t rule, from, to;
    std::string_view value;
  };

  // The next line as dxflib reads it, without its line end.
  bool NextLine(std::string_view& line, std::size_t* at = nullptr) {
    if (pos_ >= bytes_.size()) return false;
    std::size_t lf = bytes_.find('\n', pos_);
    std::size_t stop = lf == std::string_view::npos ? bytes_.size() : lf;
    std::size_t end = stop > pos_ && bytes_[stop - 1] == '\r' ? stop - 1 : stop;
    if (end - pos_ > kMostLine) {
      edits_.push_back({pos_ + kMostLine, end, ""});
      end = pos_ + kMostLine;
    }
    line = bytes_.substr(pos_, end - pos_);
    if (at != nullptr) *at = pos_;
    pos_ = lf == std::string_view::npos ? bytes_.size() : lf + 1;
    return true;
  }

  void FinishEntity() {
    for (const Declared& d : declared_) {
      std::string_view digits = Trim(d.value);
      if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
      if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
      std::size_t held = items_[d.rule];
      std::size_t declared = 0;
      auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), declared);
      if (error == std::errc() && declared <= held) continue;
      edits_.push_back({d.from, d.to, std::to_string(held)});
    }
    declared_.clear();
    items_.fill(0);
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::array<bool, kCounts.size()> inEntity_{};
  std::array<std::size_t, kCounts.size()> items_{};
  std::vector<Declared> declared_;
  std::vector<Edit> edits_;
};

}  // namespace

std::string BoundForDxflib(std::string_view bytes) { return Bounder(bytes).Run(); }

}  // namespace host
