// Checks of hand-transcribed record tables that catch slips: fields past the
// line's text columns, bytes past the record or in its frame, presence bits
// outside the presence bytes, and rows that are read under the same
// conditions and write the same bytes or bits.
#pragma once
#include <string>
#include <vector>

#include "encoder/core/dispatch.h"

namespace encoder {

struct TableCheck {
  std::size_t textColumns = 131;  // the record code follows them
  int numberAt = 2;               // the frame byte that rows may write
};

// One line per slip, naming the code and the row; empty when none.
std::vector<std::string> CheckRecordTables(const ControlFormat& format, const RecordDispatch& dispatch,
                                           const TableCheck& check = {});

}  // namespace encoder
