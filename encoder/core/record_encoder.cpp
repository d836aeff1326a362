#include "encoder/core/record_encoder.h"

#include <array>

#include "encoder/core/conversions.h"
#include "platform/columns.h"

namespace encoder {

std::uint8_t FieldEnv::Byte(int at) const {
  return at >= 0 && static_cast<std::size_t>(at) < RecordBuffer.size() ? RecordBuffer[static_cast<std::size_t>(at)] : 0;
}

void FieldEnv::Set(int at, int value) {
  if (at >= 0 && static_cast<std::size_t>(at) < RecordBuffer.size())
    RecordBuffer[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value);
}

void FieldEnv::SetBit(int byte, int bit) { Set(byte, Byte(byte) | (1 << bit)); }

void FieldEnv::StoreNumber(std::string_view text, int scale, int at, int bytes) {
  EncodeNumber(context, text, scale);
  StoreValueBytes(context, RecordBuffer, at, bytes);
}

bool Holds(const Test& test, const FieldEnv& env) {
  switch (test.kind) {
    case Test::Kind::Always: return true;
    case Test::Kind::ByteIn: return test.values.Has(env.Byte(test.at));
    case Test::Kind::ByteNotIn: return !test.values.Has(env.Byte(test.at));
    case Test::Kind::BitSet: return (env.Byte(test.at) >> test.bit & 1) != 0;
    case Test::Kind::BitClear: return (env.Byte(test.at) >> test.bit & 1) == 0;
    case Test::Kind::UnitKindIn: return test.values.Has(env.context.CurrentUnitKind);
    case Test::Kind::UnitKindNotIn: return !test.values.Has(env.context.CurrentUnitKind);
    case Test::Kind::CharIs: return test.at < env.line.size() && env.line[test.at] == test.ch;
    case Test::Kind::Custom: return test.rule != nullptr && test.rule(env);
  }
  return false;
}

namespace {

std::string_view Text(std::string_view line, int column, int width, bool untrimmed) {
  std::string_view raw = platform::FieldRaw(line, static_cast<std::size_t>(column), static_cast<std::size_t>(width));
  return untrimmed ? raw : platform::Trim(raw);
}

// Most rows have no condition.
bool HoldsOrAlways(const Test& test, const FieldEnv& env) {
  return test.kind == Test::Kind::Always || Holds(test, env);
}

void ReadField(FieldEnv& env, const FieldSpec& f) {
  if (!HoldsOrAlways(f.when[0], env) || !HoldsOrAlways(f.when[1], env)) return;
  std::string_view text = Text(env.line, f.column, f.width, f.untrimmed);
  if (text.empty() || text == f.absent) return;
  env.field = &f;
  // Rows whose value stands in other columns than their given test.
  bool ownValue = f.valueWidth != 0 && f.conversion != Conversion::ToolKind;
  std::string_view value = ownValue ? Text(env.line, f.valueColumn, f.valueWidth, f.untrimmed) : text;
  EncodeContext& context = env.context;
  switch (f.conversion) {
    case Conversion::Number:
      env.StoreNumber(value, f.scale == kLengthScale ? context.format.lengthScale : f.scale, f.at, f.bytes);
      break;
    case Conversion::Raw:
      for (std::size_t i = 0; i < value.size(); ++i)
        env.Set(f.at + static_cast<int>(i), static_cast<unsigned char>(value[i]));
      break;
    case Conversion::Lookup: env.Set(f.at, LookUpKeyword(f.keywords, value)); break;
    case Conversion::Mark:
      if (value == f.match) env.SetBit(f.at, f.bytes);
      break;
    case Conversion::SidePlane: env.Set(f.at, SidePlaneCode(context, value)); break;
    case Conversion::Direction: env.Set(f.at, ToolDirectionCode(context, value)); break;
    case Conversion::Shape: env.Set(f.at, ShapeElementCode(context, value, f.category)); break;
    case Conversion::ToolKind: {
      std::string_view nominal = platform::FieldRaw(env.line, f.valueColumn, f.valueWidth);
      env.Set(f.at, ToolKindCode(context.format.keywords.toolKinds, value, nominal));
      break;
    }
    case Conversion::Nominal:
      EncodeNominalSize(context, env.Byte(f.source), value);
      StoreValueBytes(context, env.RecordBuffer, f.at, 4);
      break;
    case Conversion::Suffix: env.Set(f.at, ToolSuffixCode(value)); break;
    case Conversion::Thread:
      EncodeThreadDesignation(context, value);
      StoreValueBytes(context, env.RecordBuffer, f.at, 4);
      break;
    case Conversion::Rule:
      if (f.rule != nullptr) f.rule(env, value);
      break;
  }
  if (f.presence.byte >= 0) env.SetBit(f.presence.byte, f.presence.bit);
  env.field = nullptr;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

int HexPair(std::string_view code, std::size_t at) {
  return at + 1 < code.size() ? HexDigit(code[at]) * 16 + HexDigit(code[at + 1]) : 0;
}

}  // namespace

void EncodeRecord(EncodeContext& context, const RecordTable& table, std::string_view line) {
  const RecordFormat& format = context.format.record;
  std::array<std::uint8_t, kMaxRecordSize> bytes{};
  FieldEnv env{context, line, std::span<std::uint8_t>(bytes.data(), format.size)};
  int kind = HexPair(table.code, 0);
  env.Set(format.kindAt, kind);
  if (format.subKindAt >= 0) env.Set(format.subKindAt, HexPair(table.code, 2));
  for (const ByteValue& c : table.constants)
    if (c.at != 0) env.Set(c.at, c.value);
  if (table.setsUnitKind) context.CurrentUnitKind = kind;
  if (table.unitKindTo >= 0) env.Set(table.unitKindTo, context.CurrentUnitKind);
  if (table.unitSideTo >= 0) env.Set(table.unitSideTo, context.CurrentUnitSide);
  for (FieldRows rows : table.parts)
    for (const FieldSpec& f : rows) ReadField(env, f);
  if (table.setsUnitKind) context.CurrentUnitNumber = env.Byte(format.numberAt);
  if (table.unitSideFrom >= 0) context.CurrentUnitSide = env.Byte(table.unitSideFrom);
  if (table.finish != nullptr) table.finish(env);
  if (table.startsProgram) context.records.clear();
  context.records.append(reinterpret_cast<const char*>(bytes.data()), format.size);
}

}  // namespace encoder
