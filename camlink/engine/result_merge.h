// The merge of a result file into the block: each value line of a record
// becomes shape rows below the block, a new chain below a fresh copy of the
// block, and a closing separator ends the list. The walk is the engine's; the
// rows each record gives are the profile's rules.
#pragma once
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "camlink/engine/addin_profile.h"
#include "camlink/engine/block_lines.h"
#include "camlink/engine/result_file.h"

namespace camlink {

// One record as the rules see it: its kind and its values, value(1) first;
// a value the line does not hold is "".
struct MergeRecord {
  RecordKind kind = RecordKind::None;
  std::vector<std::string> values;
  const std::string& value(std::size_t n) const;
};

// A field of a shape or unit row that a picked value goes into: its column,
// its width as the editor reads it, and its heading.
struct Cell {
  std::size_t column;
  std::size_t width;
  const char* name;
};
using Cells = std::span<const Cell>;
// The cell at a column, nullptr when there is none.
const Cell* CellAt(Cells cells, std::size_t column);

// A value of the record written at a column.
struct FieldAt {
  int value;
  std::size_t column;
};

// What the rules write into, and the state they read.
struct MergeRows {
  std::vector<Row>& rows;
  // The block as handed over, with the unit row fields written so far, and
  // the index of its unit row (npos: none).
  std::vector<Row>& block;
  std::size_t unitRow;
  int unit;
  std::string_view plane;
  bool xyOutput;
  std::string_view code;  // the unit's shape row code ("" none)
  int number = 1;         // the running number of the next row
  bool transition = false;  // an [UEBER] keyword came before this record
  // A chain bracket came and no rule has taken it yet (ChainCopies::ByRules).
  bool chainStart = false;
  // The values of an [INDEX] record (its angles) that no rule has taken yet.
  std::optional<std::vector<std::string>> index = {};

  // A blank row of the unit's code: 132 blanks and the code, as the merge
  // starts every row.
  std::string NewRow() const;
  // Writes the running number at column 1, adds the row and counts on.
  void Add(std::string row);
  // Appends the block once more and numbers the next rows from 1.
  void CopyBlock();
  // The message for the first value that did not fit its field: a pick
  // with such a value is refused whole, so nothing of it is merged.
  std::optional<std::string> refused = {};

  // Writes a picked value into its cell, overwriting; a value wider than
  // the cell is never written cut: it refuses the pick. The cell is the one
  // of `cells` at `column`.
  void PutValue(std::string& row, Cells cells, std::size_t column, std::string_view value);
  void PutValues(std::string& row, Cells cells, const MergeRecord& record, std::initializer_list<FieldAt> fields);
  // Writes a field whole: the text padded with blanks to the cell's width,
  // so that nothing of an older value stays; a text wider than the cell
  // refuses the pick.
  void PutWhole(std::string& row, const Cell& cell, std::string_view text);
  // PutWhole into the unit row; without a unit row nothing is written.
  void PutUnitField(const Cell& cell, std::string_view text);

 private:
  // The one check of every merge: whether the text fits the cell; it
  // writes it if so (padded to the width when `whole`).
  bool Fit(std::string& row, const Cell& cell, std::string_view text, bool whole);
};

// Writes a field at a column, overwriting; the row keeps its length.
void Put(std::string& row, std::size_t column, std::string_view text);

inline bool IsArc(RecordKind kind) { return kind == RecordKind::Right || kind == RecordKind::Left; }

// The rows after merging the result file's lines into the block: `listed`
// are the rows as the dialog shows them, `blockText` the block they came from.
// A value wider than its field refuses the pick with a message naming the
// field and the value: the rows are then those of an empty result.
std::vector<Row> MergeResult(const std::vector<Row>& listed, std::string_view blockText,
                             const std::vector<std::string>& resultLines, int unit, std::string_view plane,
                             bool xyOutput);

// The shape row code of a unit on a plane, "" when it gets none.
std::string_view ShapeCode(int unit, std::string_view plane);

}  // namespace camlink
