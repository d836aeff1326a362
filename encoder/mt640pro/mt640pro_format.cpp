#include "encoder/mt640pro/mt640pro_format.h"

#include <string>
#include <vector>

#include "encoder/matrix_i/matrix_i_format.h"

namespace mt640pro {
namespace {

constexpr encoder::HeaderByte kHeaderBytes[] = {{32, 0x18}, {44, 0x01}, {45, 0x01}, {136, 0x01}};
constexpr encoder::LengthField kLengths[] = {
    {160, 2, encoder::Section::Setup},
    {164, 2, encoder::Section::Records},
    {168, 2, encoder::Section::Layout},
};

// The Matrix I names and the sensor "T.SENS".
encoder::KeywordTable ToolNames(encoder::KeywordTable matrixI) {
  static const std::vector<encoder::Keyword> names = [&] {
    std::vector<encoder::Keyword> all(matrixI.begin(), matrixI.end());
    all.push_back({"T.SENS", 44});
    return all;
  }();
  return names;
}

}  // namespace

encoder::KeywordSet Mt640ProKeywords() {
  encoder::KeywordSet keywords = matrix_i::MatrixIKeywords();
  // Unlike the Matrix I, a deep-hole drill (36) is sized in hundredths.
  keywords.toolKinds = {ToolNames(keywords.toolKinds.names), encoder::Kinds({4, 5, 6, 7, 8, 37}),
                        encoder::Kinds({33, 34, 35, 36, 43})};
  return keywords;
}

const encoder::ControlFormat& Mt640ProFormat() {
  static const std::string setupBlock(500, '\0');
  static const encoder::ControlFormat format{
      .library = "Mt640ProEncoder",
      .extension = "PBB",
      .record = {},
      .header = {.size = 250, .constants = kHeaderBytes, .nameAt = 80, .nameWidth = 56, .lengths = kLengths},
      .keywords = Mt640ProKeywords(),
      .lengthScale = 10000,
      .setupBlock = setupBlock,
  };
  return format;
}

}  // namespace mt640pro
