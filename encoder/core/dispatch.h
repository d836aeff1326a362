// From program text to records: the text is cut into lines, each line goes
// by its record code (its last four characters) to the record table of that
// code. Lines of unknown codes, title lines ("0000") and lines that end in a
// carriage return give no record.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "encoder/core/context.h"
#include "encoder/core/field_table.h"

namespace encoder {

// Calls `each(code, line)` for every line ended by "\n", in text order; the
// line is without its "\n", the code its last four characters (the whole
// line when shorter). Text after the last "\n" is no line.
template <class Each>
void SplitProgramText(std::string_view text, Each&& each) {
  std::size_t position = 0;
  for (;;) {
    std::size_t end = text.find('\n', position);
    if (end == std::string_view::npos) return;
    std::string_view line = text.substr(position, end - position);
    each(line.substr(line.size() < 4 ? 0 : line.size() - 4), line);
    position = end + 1;
  }
}

// The record tables of one encoder, by code. Tables listed for the same code
// are tried in list order; the first whose `when` holds encodes the line.
class RecordDispatch {
 public:
  explicit RecordDispatch(std::initializer_list<RecordSet> sets);

  // The table for a line of this code in the current state, or null.
  const RecordTable* Find(EncodeContext& context, std::string_view code) const;
  void DispatchRecordLine(EncodeContext& context, std::string_view code, std::string_view line) const;
  // Every line of a program text.
  void EncodeText(EncodeContext& context, std::string_view text) const;

  const std::vector<const RecordTable*>& tables() const { return tables_; }

 private:
  struct Entry {
    std::uint32_t key;
    const RecordTable* table;
  };
  std::vector<Entry> entries_;  // sorted by key, list order kept within a key
  std::vector<const RecordTable*> tables_;
};

// The tables of `set` but those of the listed codes: for an encoder that
// takes another control's record set without some of its codes. The result
// must outlive the dispatch built from it.
std::vector<RecordTable> Without(RecordSet set, std::initializer_list<std::string_view> codes);

}  // namespace encoder
