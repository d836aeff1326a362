#include "encoder/core/table_check.h"

#include <cstring>

namespace encoder {
namespace {

int BytesWritten(const FieldSpec& f) {
  switch (f.conversion) {
    case Conversion::Number: return f.bytes;
    case Conversion::Raw: return f.width;
    case Conversion::Nominal:
    case Conversion::Thread: return 4;
    case Conversion::Mark: return 0;  // a bit, checked with the bits
    default: return 1;
  }
}

bool SameTests(const FieldSpec& a, const FieldSpec& b) {
  for (std::size_t i = 0; i < a.when.size(); ++i) {
    const Test &x = a.when[i], &y = b.when[i];
    if (x.kind != y.kind || x.at != y.at || x.bit != y.bit || x.ch != y.ch || x.rule != y.rule ||
        x.values.bits != y.values.bits)
      return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> CheckRecordTables(const ControlFormat& format, const RecordDispatch& dispatch,
                                           const TableCheck& check) {
  std::vector<std::string> slips;
  const RecordFormat& r = format.record;
  for (const RecordTable* table : dispatch.tables()) {
    std::vector<const FieldSpec*> rows;
    for (FieldRows part : table->parts)
      for (const FieldSpec& f : part) rows.push_back(&f);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const FieldSpec& f = *rows[i];
      std::string where =
          std::string(table->code) + " row " + std::to_string(i) + " (column " + std::to_string(f.column) + ")";
      auto slip = [&](const std::string& what) { slips.push_back(where + ": " + what); };
      std::size_t end = std::size_t{f.column} + f.width;
      if (f.width == 0 || end > check.textColumns) slip("field past the text columns");
      if (f.valueWidth != 0 && std::size_t{f.valueColumn} + f.valueWidth > check.textColumns)
        slip("value columns past the text columns");
      int written = BytesWritten(f);
      bool inFrame = f.at < r.presenceAt + r.presenceBytes && f.at != check.numberAt;
      if (written > 0 && (inFrame || f.at + written > static_cast<int>(r.size)))
        slip("bytes outside the record's fields");
      if (f.conversion == Conversion::Mark && (f.at >= r.size || f.bytes > 7)) slip("mark bit outside the record");
      if (f.presence.byte >= 0 &&
          (f.presence.byte < r.presenceAt || f.presence.byte >= r.presenceAt + r.presenceBytes || f.presence.bit > 7))
        slip("presence bit outside the presence bytes");
      for (std::size_t j = 0; j < i; ++j) {
        const FieldSpec& g = *rows[j];
        if (!SameTests(f, g)) continue;
        int gw = BytesWritten(g);
        if (written > 0 && gw > 0 && f.at < g.at + gw && g.at < f.at + written)
          slip("writes the bytes of row " + std::to_string(j));
        if (f.conversion == Conversion::Mark && g.conversion == Conversion::Mark && f.at == g.at && f.bytes == g.bytes)
          slip("sets the mark bit of row " + std::to_string(j));
        if (f.presence.byte >= 0 && f.presence.byte == g.presence.byte && f.presence.bit == g.presence.bit)
          slip("sets the presence bit of row " + std::to_string(j));
      }
    }
  }
  return slips;
}

}  // namespace encoder
