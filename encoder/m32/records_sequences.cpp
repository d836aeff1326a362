// Sequence lines of the common, conventional and measuring units. The
// conventional sequence carries the G94 mark from line to line.
#include "encoder/m32/keywords.h"
#include "encoder/m32/m32_format.h"
#include "encoder/m32/record_rules.h"
#include "encoder/m32/record_sets.h"

namespace m32 {
namespace {

using namespace encoder;

constexpr FieldSpec kLineNumber[] = {Whole(1, 4, 1)};

constexpr FieldSpec kA000[] = {
    Length(17, 10, 18).Bit(5, M(0x01)),
    Length(27, 10, 22).Bit(5, M(0x02)),
    Angle(37, 10, 26).Bit(5, M(0x04)),
    Length(47, 10, 30).Bit(5, M(0x08)),
};

// A G code: "94" sets the G94 mark, "95" clears it; the code itself is kept.
void GCode(FieldEnv& env, std::string_view text) {
  if (M32Context* context = ContextOf(env)) {
    if (text == "94") context->G94Flag = true;
    else if (text == "95") context->G94Flag = false;
  }
  env.StoreNumber(text, 1, env.field->at, 1);
}

// "M<n>" marks byte 14 with 0x80, "B<n>" does not; the number goes to byte 17.
void MOrB(FieldEnv& env, std::string_view text) {
  if (text.starts_with('M')) {
    env.Set(14, env.Byte(14) + 0x80);
    text.remove_prefix(1);
  }
  if (text.starts_with('B')) text.remove_prefix(1);
  env.StoreNumber(text, 1, 17, 1);
}

// The G94 mark, from this line or an earlier one; it shares byte 14 with
// the M mark, each its own bit.
void MarkG94(FieldEnv& env) {
  if (M32Context* context = ContextOf(env); context != nullptr && context->G94Flag) env.Set(14, env.Byte(14) + 0x40);
}

// DATEN1 to DATEN6: an address character and, two columns on, its value,
// read whenever the address is there (a blank value is 0). No presence bits.
constexpr FieldSpec Address(int k) { return Rule(18 + 12 * k, 1, 6 + k, AddressCode); }

constexpr FieldSpec kA100[] = {
    Rule(8, 5, 12, GCode).Bit(5, M(0x01)),
    Rule(13, 5, 13, GCode).Bit(5, M(0x02)),
    Address(0), Length(20, 10, 18).When(Custom(NotBlankAt<18>)),
    Address(1), Length(32, 10, 22).When(Custom(NotBlankAt<30>)),
    Address(2), Length(44, 10, 26).When(Custom(NotBlankAt<42>)),
    Address(3), Length(56, 10, 30).When(Custom(NotBlankAt<54>)),
    Address(4), Length(68, 10, 34).When(Custom(NotBlankAt<66>)),
    Address(5), Length(80, 10, 38).When(Custom(NotBlankAt<78>)),
    Number(90, 7, 1, 42, 4).Bit(5, M(0x04)),
    Rule(97, 5, 14, MOrB).Bit(5, M(0x08)),
};

constexpr FieldSpec kA200[] = {
    Lookup(6, 21, 6, kMeasuringModes.words),
    Length(27, 10, 18).Bit(5, M(0x01)),
    Length(37, 10, 22).Bit(5, M(0x02)),
    Length(47, 10, 26).Bit(5, M(0x04)),
    Angle(57, 10, 46).Bit(5, M(0x80)),
    Angle(67, 10, 30).Bit(5, M(0x08)),
    Length(77, 10, 34).Bit(5, M(0x10)),
    Length(87, 10, 38).Bit(5, M(0x20)),
    Length(97, 10, 42).Bit(5, M(0x40)),
};

constexpr RecordTable kRecords[] = {
    Record("A000", kLineNumber, kA000),
    Record("A100", kLineNumber, kA100).Finish(MarkG94),
    Record("A200", kLineNumber, kA200),
};

}  // namespace

RecordSet SequenceRecords() { return kRecords; }

}  // namespace m32
