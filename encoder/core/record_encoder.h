// Builds one record from a program line by its table.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "encoder/core/context.h"
#include "encoder/core/field_table.h"

namespace encoder {

// What a rule sees: the call's context, the whole line, the record being
// built and the row being read (null in a record rule).
struct FieldEnv {
  EncodeContext& context;
  std::string_view line;
  std::span<std::uint8_t> RecordBuffer;
  const FieldSpec* field = nullptr;

  std::uint8_t Byte(int at) const;
  // Keeps the low 8 bits; bytes past the record are ignored.
  void Set(int at, int value);
  void SetBit(int byte, int bit);
  // EncodeNumber, then its `bytes` low-order bytes from `at` on.
  void StoreNumber(std::string_view text, int scale, int at, int bytes);
};

bool Holds(const Test& test, const FieldEnv& env);

// Appends the record of `line` to context.records (after discarding them
// when the table starts a program) and updates the unit state.
void EncodeRecord(EncodeContext& context, const RecordTable& table, std::string_view line);

}  // namespace encoder
