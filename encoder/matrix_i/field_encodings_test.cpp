// The field encodings with the Matrix I keyword tables.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "encoder/core/conversions.h"
#include "encoder/matrix_i/matrix_i_format.h"

namespace {

using encoder::EncodeContext;
using Bytes4 = std::array<int, 4>;

Bytes4 ValueBytes(const EncodeContext& c) {
  return {c.ValueBytes[0], c.ValueBytes[1], c.ValueBytes[2], c.ValueBytes[3]};
}

TEST(FieldEncodings, NumbersAndThreadDesignations) {
  struct Case {
    const char* what;
    std::function<void(EncodeContext&)> convert;
    Bytes4 want;
  } cases[] = {
      {"12.5 x10000", [](EncodeContext& c) { EncodeNumber(c, "12.5", 10000); }, {0x48, 0xE8, 0x01, 0x00}},
      {"-1.5 x10000", [](EncodeContext& c) { EncodeNumber(c, "-1.5", 10000); }, {0x68, 0xC5, 0xFF, 0xFF}},
      {"0.29 x100 lies below 29", [](EncodeContext& c) { EncodeNumber(c, "0.29", 100); }, {0x1C, 0, 0, 0}},
      {"-0.00005 x10000", [](EncodeContext& c) { EncodeNumber(c, "-0.00005", 10000); }, {0, 0, 0, 0}},
      {"* x10000", [](EncodeContext& c) { EncodeNumber(c, "*", 10000); }, {0, 0, 0, 0}},
      {"empty x1", [](EncodeContext& c) { EncodeNumber(c, "", 1); }, {0, 0, 0, 0}},
      {"1e10 x10000 out of range", [](EncodeContext& c) { EncodeNumber(c, "1e10", 10000); }, {0, 0, 0, 0x80}},
      {"2,5: the comma ends the number", [](EncodeContext& c) { EncodeNumber(c, "2,5", 10); }, {20, 0, 0, 0}},
      {"M 10", [](EncodeContext& c) { EncodeThreadDesignation(c, "M 10"); }, {1, 0, 100, 0}},
      {"M 1.6", [](EncodeContext& c) { EncodeThreadDesignation(c, "M 1.6"); }, {1, 0, 16, 0}},
      {"UNn 2H-20", [](EncodeContext& c) { EncodeThreadDesignation(c, "UNn 2H-20"); }, {2, 1, 2, 20}},
      {"UN 3-24", [](EncodeContext& c) { EncodeThreadDesignation(c, "UN 3-24"); }, {3, 0, 3, 24}},
      {"UN 1S 12", [](EncodeContext& c) { EncodeThreadDesignation(c, "UN 1S 12"); }, {3, 4, 1, 12}},
      // A pipe thread's fourth byte is 0, whatever the last number left.
      {"PT 1/8H after -1",
       [](EncodeContext& c) {
         EncodeNumber(c, "-1", 1);
         EncodeThreadDesignation(c, "PT 1/8H");
       },
       {4, 1, 1, 0}},
      {"PF 2Q", [](EncodeContext& c) { EncodeThreadDesignation(c, "PF 2Q"); }, {5, 2, 2, 0}},
      {"PS 3", [](EncodeContext& c) { EncodeThreadDesignation(c, "PS 3"); }, {6, 0, 3, 0}},
      // An unknown form gives zeros, not the bytes of the last number.
      {"W 1/4 after 12.5",
       [](EncodeContext& c) {
         EncodeNumber(c, "12.5", 10000);
         EncodeThreadDesignation(c, "W 1/4");
       },
       {0, 0, 0, 0}},
      {"nominal of a tap", [](EncodeContext& c) { EncodeNominalSize(c, 4, "M 10"); }, {1, 0, 100, 0}},
      {"nominal of T.GBO", [](EncodeContext& c) { EncodeNominalSize(c, 37, "M 10"); }, {1, 0, 100, 0}},
      {"nominal of DREHEN x100", [](EncodeContext& c) { EncodeNominalSize(c, 33, "25."); }, {0xC4, 0x09, 0, 0}},
      {"nominal of T.BOHREN x10000", [](EncodeContext& c) { EncodeNominalSize(c, 36, "20."); }, {0x40, 0x0D, 0x03, 0}},
      {"nominal of an unknown tool x10000",
       [](EncodeContext& c) { EncodeNominalSize(c, 0, "1."); },
       {0x10, 0x27, 0, 0}},
  };
  for (const Case& c : cases) {
    EncodeContext context(matrix_i::MatrixIFormat());
    c.convert(context);
    EXPECT_EQ(ValueBytes(context), c.want) << c.what;
  }
}

TEST(FieldEncodings, Keywords) {
  EncodeContext context(matrix_i::MatrixIFormat());
  const encoder::ToolKinds& tools = context.format.keywords.toolKinds;
  using encoder::ShapeCategory;
  struct Case {
    const char* what;
    int got, want;
  } cases[] = {
      {"GEW.BOHR M 10", ToolKindCode(tools, "GEW.BOHR", "M 10     "), 4},
      {"GEW.BOHR M10", ToolKindCode(tools, "GEW.BOHR", "M10      "), 0},
      {"GEW.BOHR  M 10", ToolKindCode(tools, "GEW.BOHR", " M 10    "), 0},
      {"GEW.BOHR UNn", ToolKindCode(tools, "GEW.BOHR", "UNn 2H-20"), 5},
      {"GEW.BOHR PT", ToolKindCode(tools, "GEW.BOHR", "PT 1/8   "), 6},
      {"GEW.BOHR PS", ToolKindCode(tools, "GEW.BOHR", "PS 1/8   "), 8},
      {"T.SONDER", ToolKindCode(tools, "T.SONDER", ""), 43},
      {"bohrer", ToolKindCode(tools, "bohrer", ""), 0},
      {"suffix I", encoder::ToolSuffixCode("I"), 0},
      {"suffix a", encoder::ToolSuffixCode("a"), 0},
      {"suffix 7", encoder::ToolSuffixCode("7"), 0},
      {"suffix A", encoder::ToolSuffixCode("A"), 1},
      {"suffix N", encoder::ToolSuffixCode("N"), 13},
      {"suffix P", encoder::ToolSuffixCode("P"), 14},
      {"suffix Z", encoder::ToolSuffixCode("Z"), 24},
      {"side ausi", SidePlaneCode(context, "ausi"), 0},
      {"side /Yi", SidePlaneCode(context, "/Yi"), 74},
      {"side HNTi", SidePlaneCode(context, "HNTi"), 8},
      {"direction PLAi", ToolDirectionCode(context, "PLAi"), 5},
      {"direction 008", ToolDirectionCode(context, "008"), 24},
      {"PKT as dre", ShapeElementCode(context, "PKT", ShapeCategory::Dre), 0},
      {"SEH as pkt", ShapeElementCode(context, "SEH", ShapeCategory::Pkt), 7},
      {"KRS as fes", ShapeElementCode(context, "KRS", ShapeCategory::Fes), 17},
      {"LINKS as bel", ShapeElementCode(context, "LINKS", ShapeCategory::Bel), 34},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

}  // namespace
