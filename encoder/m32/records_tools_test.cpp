#include "encoder/m32/record_test_support.h"

namespace {

using namespace m32_test;

std::string PointTool(std::string_view tool, std::string_view cycle, std::string_view dwell) {
  return Line("B000", {{1, "2"}, {6, tool}, {20, "M 10"}, {29, "A"}, {30, "3I"}, {35, "8.5"}, {47, "20"}, {59, cycle},
                       {71, "5"}, {83, dwell}, {95, "1.5"}, {107, "100"}, {113, "0.2"}, {119, "8"}, {123, "9"}});
}

TEST(ToolRecords, PointToolByKind) {
  const std::vector<Bytes> shared = {{0, 0xB0}, {1, 2}, {7, 3}, {8, 1}, {10, 1}, B16(12, 8), B16(14, 9),
                                     B32(22, 85000), B32(26, 200000), B32(38, 15000), B32(42, 100), B32(46, 2000)};
  auto with = [&](std::vector<Bytes> more) {
    more.insert(more.begin(), shared.begin(), shared.end());
    return more;
  };
  const Case cases[] = {
      {"tap: thread, cycle ENTS reads column 71, dwell time in hundredths", PointTool("GEW.BOHR", "ENTS", "1.5"),
       with({{4, 0x0F}, {5, 0xF7}, {9, 4}, {16, 1}, {17, 150}, B32(18, 0x01000064), B32(34, 50000)})},
      {"tap: GBO leaves column 71, FEST is no dwell time", PointTool("GEW.BOHR", "GBO", "FEST"),
       with({{4, 0x0E}, {5, 0xE7}, {9, 4}, B32(18, 0x01000064)})},
      {"drill: the nominal size a length, the drill fields", PointTool("BOHRER", "ENTS", "1.5"),
       with({{4, 0x0E}, {5, 0xFF}, {9, 2}, B16(36, 5)})},
      {"ENTSPAN reads only the shared fields",
       Line("B000", {{6, "ENTSPAN"}, {20, "5"}, {35, "8"}, {47, "3"}, {107, "100"}, {113, "1"}}),
       {{0, 0xB0}, {5, 0x01}, {9, 17}, B32(18, 50000)}},
      {"reamer: G00", Line("B000", {{6, "REIBAHLE"}, {95, "G00"}}), {{0, 0xB0}, {5, 0x20}, {9, 3}, {41, 0x80}}},
      {"reamer: G01", Line("B000", {{6, "REIBAHLE"}, {95, "G01"}}), {{0, 0xB0}, {5, 0x20}, {9, 3}}},
      {"reamer: a speed in bytes 38-40", Line("B000", {{6, "REIBAHLE"}, {95, "300"}}),
       {{0, 0xB0}, {5, 0x20}, {9, 3}, B32(38, 0x00012C00)}},
      {"centre drill: cutting angle", Line("B000", {{6, "ZE.BOH."}, {83, "118"}}),
       {{0, 0xB0}, {4, 0x01}, {9, 1}, {17, 1}}},
      {"end mill: cutting direction", Line("B000", {{6, "SCHAFTFR"}, {59, "4"}, {71, "RECHTSh"}}),
       {{0, 0xB0}, {4, 0x10}, {5, 0x08}, {9, 15}, {16, 3}, B32(30, 40000)}},
      {"boring bar: cycle and roughness", Line("B000", {{6, "BOHRST."}, {59, "ZYKLUS3"}, {83, "6.3"}}),
       {{0, 0xB0}, {4, 0x01}, {5, 0x08}, {9, 11}, {16, 2}, {17, 6}}},
      {"SONDER has kind 0", Line("B000", {{6, "SONDER"}, {20, "5"}, {47, "3"}}),
       {{0, 0xB0}, {5, 0x01}, B32(18, 50000)}},
      {"a tap with a W nominal size has kind 0", Line("B000", {{6, "GEW.BOHR"}, {20, "W 1/2"}}),
       {{0, 0xB0}, {5, 0x01}}},
      {"UN taps are kind 5", Line("B000", {{6, "GEW.BOHR"}, {20, "UNn 2H-20"}}),
       {{0, 0xB0}, {5, 0x01}, {9, 5}, B32(18, 0x02010214)}},
      {"pipe taps: the class from the last character", Line("B000", {{6, "GEW.BOHR"}, {20, "PT 1/8"}}),
       {{0, 0xB0}, {5, 0x01}, {9, 6}, B32(18, 0x04000100)}},
  };
  ExpectRecords(cases);
}

std::string LineTool(std::string_view mark, std::string_view priority) {
  return Line("B100", {{0, mark}, {1, "1"}, {6, "SCHAFTFR"}, {20, "10"}, {30, priority}, {35, "?"}, {47, "?5"},
                       {59, "LINKS"}, {71, "G00"}, {83, "2"}, {107, "80"}, {113, "0.1"}, {119, "3"}, {123, "4"}});
}

TEST(ToolRecords, LineAndFaceTools) {
  const std::vector<Bytes> shared = {{0, 0xB1}, {1, 1},   {2, 0x41},        {7, 1},         {9, 15},
                                     {11, 9},   {16, 0x80}, {17, 17},       B16(12, 3),     B16(14, 4),
                                     B32(18, 100000), B32(26, 50000), B32(42, 80), B32(46, 1000)};
  auto with = [&](std::vector<Bytes> more) {
    more.insert(more.begin(), shared.begin(), shared.end());
    return more;
  };
  const Case cases[] = {
      {"finishing without I: no Z infeed", LineTool("F", "1"), with({{4, 0x0F}, {5, 0xE7}, {8, 2}}), 0x41},
      {"finishing with I: Z infeed", LineTool("F", "1I"), with({{4, 0x0F}, {5, 0xEF}, {8, 3}, B32(30, 20000)}), 0x41},
      {"roughing after a chamfer unit: no Z infeed", Line("B100", {{0, "R"}, {83, "2"}}), {{0, 0xB1}, {2, 0x50}}, 0x50},
      {"roughing after a line unit", Line("B100", {{0, "R"}, {83, "2"}}),
       {{0, 0xB1}, {2, 0x40}, {5, 0x08}, B32(30, 20000)}, 0x40},
      {"Z-axis feed in tenths, a star is 0", Line("B100", {{71, "1.5"}}), {{0, 0xB1}, {4, 0x04}, {16, 15}}},
      {"Z-axis feed star", Line("B100", {{71, "*"}}), {{0, 0xB1}, {4, 0x04}}},
      {"face tool after FLACH: no Z-axis feed",
       Line("B200", {{0, "R"}, {59, "YB-AS"}, {71, "G00"}, {83, "*"}, {95, "3"}}),
       {{0, 0xB2}, {2, 0x60}, {5, 0x90}, {17, 8}, B32(34, 30000)}, 0x60},
      {"face tool after TASCHE", Line("B200", {{59, "*"}, {71, "G00"}, {95, "*"}}),
       {{0, 0xB2}, {2, 0x63}, {4, 0x04}, {16, 0x80}}, 0x63},
      {"face tool: unknown method", Line("B200", {{59, "QUER"}}), {{0, 0xB2}, {5, 0x80}}},
  };
  ExpectRecords(cases);
}

}  // namespace
