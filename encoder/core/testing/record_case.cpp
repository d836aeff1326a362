#include "encoder/core/testing/record_case.h"

#include <cstdio>

namespace encodertest {

std::string Line(std::string_view code, std::initializer_list<Put> fields) {
  std::string line(131, ' ');
  for (const Put& p : fields) {
    std::size_t end = static_cast<std::size_t>(p.column) + p.text.size();
    if (end > line.size()) line.resize(end, ' ');
    line.replace(static_cast<std::size_t>(p.column), p.text.size(), p.text);
  }
  return line.substr(0, 131) + std::string(code);
}

std::string ExpectedRecord(std::size_t size, const std::vector<Bytes>& expect) {
  std::string record(size, '\0');
  for (const Bytes& b : expect)
    for (int i = 0; i < b.bytes; ++i)
      if (static_cast<std::size_t>(b.at + i) < size)
        record[static_cast<std::size_t>(b.at + i)] = static_cast<char>(static_cast<std::uint64_t>(b.value) >> (8 * i));
  return record;
}

std::string EncodeOneLine(const encoder::ControlFormat& format, const encoder::RecordDispatch& dispatch,
                          const RecordCase& c) {
  encoder::EncodeContext context(format);
  context.CurrentUnitKind = c.unitKindBefore;
  context.CurrentUnitSide = c.unitSideBefore;
  dispatch.EncodeText(context, c.line + "\n");
  return context.records;
}

std::string Hex(std::string_view bytes) {
  std::string out;
  char two[3];
  for (unsigned char c : bytes) {
    std::snprintf(two, sizeof two, "%02X", c);
    out += two;
  }
  return out;
}

std::string DescribeDifference(std::string_view got, std::string_view want) {
  if (got.size() != want.size()) return "size " + std::to_string(got.size()) + ", want " + std::to_string(want.size());
  std::string out;
  for (std::size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i]) {
      char text[48];
      std::snprintf(text, sizeof text, "byte %zu: 0x%02X, want 0x%02X\n", i, static_cast<unsigned char>(got[i]),
                    static_cast<unsigned char>(want[i]));
      out += text;
    }
  return out;
}

}  // namespace encodertest
