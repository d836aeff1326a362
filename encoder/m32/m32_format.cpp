#include "encoder/m32/m32_format.h"

#include "encoder/m32/keywords.h"

namespace m32 {
namespace {

constexpr encoder::HeaderByte kHeaderBytes[] = {{32, 0x21}, {44, 0x01}, {136, 0x01}};

}  // namespace

encoder::ControlFormat M32Format(int inchFactor) {
  return {
      .library = "M32Encoder",
      .extension = "M3M",
      .record = {.size = 50,
                 .order = encoder::ByteOrder::BigEndian,
                 .kindAt = 0,
                 .subKindAt = -1,
                 .presenceAt = 4,
                 .presenceBytes = 2},
      // No length field: the records simply follow the header.
      .header = {.size = 250, .constants = kHeaderBytes, .nameAt = 80, .nameWidth = 56, .lengths = {}},
      .keywords = M32Keywords(),
      .lengthScale = inchFactor * 10000,
      .setupBlock = {},
  };
}

}  // namespace m32
