// The state of one encoder export call. Every call makes a fresh one, so
// nothing of one program reaches the next. Encoders with more state derive
// from it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "encoder/core/control_format.h"

namespace encoder {

class EncodeContext {
 public:
  explicit EncodeContext(const ControlFormat& control) : format(control) {}
  virtual ~EncodeContext() = default;
  EncodeContext(const EncodeContext&) = delete;
  EncodeContext& operator=(const EncodeContext&) = delete;

  const ControlFormat& format;
  // The bytes of the last converted value, in the record's byte order.
  std::array<std::uint8_t, 4> ValueBytes{};
  // Left by the unit records for the tool lines after them.
  int CurrentUnitKind = 0;
  int CurrentUnitSide = 0;
  // The unit number (record byte numberAt) of the record that last set
  // CurrentUnitKind; the layout lists of some controls name it.
  int CurrentUnitNumber = 0;
  // The program's records so far, in line order.
  std::string records;
  std::size_t recordCount() const { return records.size() / format.record.size; }
};

}  // namespace encoder
