// A block as the add-in's dialogs hold it: two parallel lists, the 131 text
// columns and the record code of each row. Lines are cut as the system cuts
// them, whatever their length: the first 131 characters are the text, the
// last four the code.
#pragma once
#include <string>
#include <string_view>
#include <span>
#include <vector>

#include "camlink/engine/addin_profile.h"

namespace camlink {

inline constexpr std::size_t kTextColumns = 131;
inline constexpr std::size_t kLineLength = 135;
inline constexpr std::string_view kTitleCode = "0000";

struct Row {
  std::string text;
  std::string code;
};

Row SplitLine(std::string_view line);
// Each row as text, code and "\n".
std::string JoinRows(const std::vector<Row>& rows);
// The "\n"-ended pieces of a text; what follows the last "\n" is dropped.
std::vector<Row> SplitRows(std::string_view blockText);

// The unit number of a code: its first two characters read as hexadecimal.
int UnitNumber(std::string_view code);

// A block template's rows are taken up to the first whose unit is one of
// `units` or whose code is one of `codes`.
bool StopsTemplate(std::span<const UnitRange> units, std::span<const std::string_view> codes,
                   std::string_view code);

// The row of a block whose unit decides: the last one, not a title row,
// whose unit number lies in `units`; npos when none.
std::size_t UnitRowOf(const std::vector<Row>& rows, std::span<const UnitRange> units);

// The separator row that closes a block: 131 "-", code "0000".
Row ClosingRow();

}  // namespace camlink
