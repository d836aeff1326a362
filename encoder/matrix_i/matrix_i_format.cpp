#include "encoder/matrix_i/matrix_i_format.h"

namespace matrix_i {
namespace {

constexpr encoder::HeaderByte kHeaderBytes[] = {{32, 0x25}, {44, 0x01}, {136, 0x01}};
constexpr encoder::LengthField kLengths[] = {{160, 2, encoder::Section::Records}};

}  // namespace

const encoder::ControlFormat& MatrixIFormat() {
  static const encoder::ControlFormat format{
      .library = "MatrixIEncoder",
      .extension = "PBF",
      .record = {},
      .header = {.size = 252, .constants = kHeaderBytes, .nameAt = 80, .nameWidth = 56, .lengths = kLengths},
      .keywords = MatrixIKeywords(),
      .lengthScale = 10000,
      .setupBlock = {},
  };
  return format;
}

}  // namespace matrix_i
