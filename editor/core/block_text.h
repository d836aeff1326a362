// The text form of a program block and its rows.
//
// A block text is a run of program lines, each ended by "\n". A well-formed
// line is 131 display columns followed by its 4-character record code. Any
// other line (another length, a CR before the "\n") is kept verbatim: it is
// shown, never edited, renumbered or counted, and written back unchanged. An
// unterminated last line is kept as the block's tail and written back as it
// came.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr std::size_t kTextColumns = 131;
inline constexpr std::size_t kCodeColumns = 4;
inline constexpr std::size_t kLineLength = kTextColumns + kCodeColumns;

// The code of column headings and separators.
inline constexpr std::string_view kTitleCode = "0000";

struct BlockRow {
  std::string text;      // the display columns (a verbatim line: its first 131 characters)
  std::string code;      // the record code; empty for a verbatim line
  std::string verbatim;  // the whole line when it is not well-formed
  bool isVerbatim = false;

  bool IsTitle() const { return !isVerbatim && code == kTitleCode; }
};

struct Block {
  std::vector<BlockRow> rows;
  std::string tail;  // text after the last "\n"
};

BlockRow MakeRow(std::string_view text, std::string_view code);
// A row of text padded with blanks to the display width.
std::string PadToTextColumns(std::string_view text);

Block SplitBlockText(std::string_view blockText);
std::string JoinBlockText(const Block& block);

// Hexadecimal digits read from the start of a text: leading blanks skipped,
// reading stops at the first character that is no hex digit; none gives 0.
int ReadHex(std::string_view text);
// The record key of a code: its last two characters followed by its first
// two, read as hexadecimal (leading blanks skipped, reading stops at the first
// character that is no hex digit; no digit gives 0).
int RecordKey(std::string_view code);

enum class LineKind { None, Unit, Sequence, Tool, Figure };
// "ein", "seq", "wkz", "frm", or "" for none.
std::string_view LineKindName(LineKind kind);

struct KindRange {
  int first;
  int last;
  LineKind kind;
};

// The kind ranges of one editor; the first range that holds a key wins.
class LineKinds {
 public:
  explicit LineKinds(std::span<const KindRange> ranges) : ranges_(ranges) {}
  LineKind OfKey(int key) const;
  // Verbatim rows and title rows belong to no kind.
  LineKind OfRow(const BlockRow& row) const;

 private:
  std::span<const KindRange> ranges_;
};

}  // namespace editor
