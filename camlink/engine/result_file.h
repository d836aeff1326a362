// The result file's grammar, shared by every add-in: chain brackets, and
// records of a keyword line ("[LINIE]") and one value line, each value
// written "%0.3f" and followed by a blank.
#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace camlink {

// "%0.3f", whatever the locale.
std::string FormatValue(double value);
// Rounding pickers turn a value whose magnitude is below 0.001 into 0.
double RoundSmall(double value);

// Appends to the result text.
class ResultWriter {
 public:
  explicit ResultWriter(std::string& out) : out_(out) {}
  void StartChain(int number);
  void EndChain(int number);
  // A keyword line and its value line. A value that is not a finite number
  // writes nothing and returns false.
  bool Record(std::string_view keyword, std::span<const double> values);
  bool Record(std::string_view keyword, std::initializer_list<double> values) {
    return Record(keyword, std::span<const double>(values.begin(), values.size()));
  }

 private:
  std::string& out_;
};

// Reading: what a line of the file stands for.
enum class RecordKind { None = 0, Point = 1, Line = 2, Right = 3, Left = 4, Circle = 5 };

struct KeywordLine {
  enum class Effect { Kind, Transition, Index, ChainStart, Nothing };
  Effect effect = Effect::Nothing;
  RecordKind kind = RecordKind::None;
};
// A line that holds "[": the first keyword text it contains decides, without
// regard to case.
KeywordLine ReadKeywordLine(std::string_view line);

// The values of a value line: the pieces between blanks, pieces of one
// character or less dropped, at most `most`; text after the last blank is
// not taken.
std::vector<std::string> CutValues(std::string_view line, std::size_t most = 7);

}  // namespace camlink
