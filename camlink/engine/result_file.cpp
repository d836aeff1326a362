#include "camlink/engine/result_file.h"

#include <charconv>
#include <cmath>

namespace camlink {

std::string FormatValue(double value) {
  char buffer[400];
  std::to_chars_result done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  return std::string(buffer, done.ptr);
}

double RoundSmall(double value) { return std::fabs(value * 1000.0) < 1.0 ? 0.0 : value; }

void ResultWriter::StartChain(int number) { out_ += "[START KETTE " + std::to_string(number) + "]\n"; }

void ResultWriter::EndChain(int number) { out_ += "[ENDE KETTE " + std::to_string(number) + "]\n"; }

bool ResultWriter::Record(std::string_view keyword, std::span<const double> values) {
  for (double value : values)
    if (!std::isfinite(value)) return false;
  out_ += '[';
  out_ += keyword;
  out_ += "]\n";
  for (double value : values) {
    out_ += FormatValue(value);
    out_ += ' ';
  }
  out_ += '\n';
  return true;
}

KeywordLine ReadKeywordLine(std::string_view line) {
  using Effect = KeywordLine::Effect;
  struct Entry {
    std::string_view text;
    Effect effect;
    RecordKind kind;
  };
  static constexpr Entry kEntries[] = {
      {"[PUNKT", Effect::Kind, RecordKind::Point},    {"[LINIE", Effect::Kind, RecordKind::Line},
      {"[RECHTS", Effect::Kind, RecordKind::Right},   {"[KAV", Effect::Kind, RecordKind::Right},
      {"[LINKS", Effect::Kind, RecordKind::Left},     {"[VEX", Effect::Kind, RecordKind::Left},
      {"[KREIS", Effect::Kind, RecordKind::Circle},   {"[UEBER", Effect::Transition, RecordKind::Line},
      {"[INDEX", Effect::Index, RecordKind::None},  {"[START", Effect::ChainStart, RecordKind::None},
  };
  std::string upper(line);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const Entry& entry : kEntries)
    if (upper.find(entry.text) != std::string::npos) return {entry.effect, entry.kind};
  return {};
}

std::vector<std::string> CutValues(std::string_view line, std::size_t most) {
  std::vector<std::string> values;
  std::size_t start = 0;
  for (std::size_t blank; values.size() < most && (blank = line.find(' ', start)) != std::string_view::npos;
       start = blank + 1) {
    if (blank - start > 1) values.emplace_back(line.substr(start, blank - start));
  }
  return values;
}

}  // namespace camlink
