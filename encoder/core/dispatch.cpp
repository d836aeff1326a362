#include "encoder/core/dispatch.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "encoder/core/record_encoder.h"

namespace encoder {
namespace {

// Codes are four characters; anything else matches no table.
bool KeyOf(std::string_view code, std::uint32_t* key) {
  if (code.size() != 4) return false;
  *key = 0;
  for (char c : code) *key = *key << 8 | static_cast<unsigned char>(c);
  return true;
}

}  // namespace

RecordDispatch::RecordDispatch(std::initializer_list<RecordSet> sets) {
  for (RecordSet set : sets)
    for (const RecordTable& table : set) {
      std::uint32_t key;
      if (!KeyOf(table.code, &key)) continue;
      entries_.push_back({key, &table});
      tables_.push_back(&table);
    }
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

const RecordTable* RecordDispatch::Find(EncodeContext& context, std::string_view code) const {
  std::uint32_t key;
  if (!KeyOf(code, &key)) return nullptr;
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& e, std::uint32_t k) { return e.key < k; });
  std::array<std::uint8_t, kMaxRecordSize> none{};
  FieldEnv env{context, {}, std::span<std::uint8_t>(none.data(), context.format.record.size)};
  for (; it != entries_.end() && it->key == key; ++it)
    if (Holds(it->table->when, env)) return it->table;
  return nullptr;
}

void RecordDispatch::DispatchRecordLine(EncodeContext& context, std::string_view code, std::string_view line) const {
  if (const RecordTable* table = Find(context, code)) EncodeRecord(context, *table, line);
}

void RecordDispatch::EncodeText(EncodeContext& context, std::string_view text) const {
  // At most one record per line: room for all of them at once instead of
  // copying the records each time they outgrow their string.
  std::size_t lines = 0;
  for (const char* at = text.data(); const void* found = std::memchr(at, '\n', text.data() + text.size() - at); ++lines)
    at = static_cast<const char*>(found) + 1;
  context.records.reserve(context.records.size() + lines * context.format.record.size);
  SplitProgramText(text,
                   [&](std::string_view code, std::string_view line) { DispatchRecordLine(context, code, line); });
}

std::vector<RecordTable> Without(RecordSet set, std::initializer_list<std::string_view> codes) {
  std::vector<RecordTable> kept;
  for (const RecordTable& table : set)
    if (std::find(codes.begin(), codes.end(), table.code) == codes.end()) kept.push_back(table);
  return kept;
}

}  // namespace encoder
