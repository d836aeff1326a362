#include "encoder/matrix_i/record_test_support.h"

namespace {

using namespace matrix_i_test;

constexpr int kLineUnit = 0x40, kLastLineUnit = 0x44, kChamferUnit = 0x50;
constexpr int kFlat = 0x60, kFace = 0x61, kRaised = 0x62, kPocket = 0x63;

TEST(LineFaceToolRecords, HeadAndTail) {
  const RecordCase cases[] = {
      {"line tool: tool, direction, nominal size, suffix, unit kind, speed, feed, M codes four wide",
       Line("B100", {{0, "R"}, {1, "2"}, {6, "SCHAFTFR"}, {15, "AUS"}, {20, "12."}, {29, "B"}, {107, "120"},
                     {113, "0.05"}, {119, "1234"}, {123, "9"}, {127, "30"}}),
       {{0, 0xB1}, {2, 2}, {4, 0x61}, {5, 0x03}, {7, 0x20}, {9, 15}, {10, 1}, {11, 2}, {20, kLineUnit},
        Le32(36, 120000), Le32(60, 120), Le32(64, 500), Le16(24, 1234), Le16(26, 9), Le16(32, 30)},
       kLineUnit},
      {"face tool: F and a priority with R give byte 8 = 3",
       Line("B200", {{0, "F"}, {30, "12R"}}), {{0, 0xB2}, {5, 0x08}, {8, 3}, {20, kFlat}, {22, 12}}, kFlat},
      {"priority read three columns wide, where the editor writes five",
       Line("B100", {{30, "12345"}}), {{0, 0xB1}, {5, 0x08}, {20, kLineUnit}, {22, 123}}, kLineUnit},
      {"line number read three columns wide", Line("B200", {{1, "1234"}}), {{0, 0xB2}, {2, 123}, {20, kRaised}},
       kRaised},
  };
  ExpectRecords(cases);
}

TEST(LineFaceToolRecords, ApproachAndZFeed) {
  const RecordCase cases[] = {
      {"X ? alone, Y with a leading ?", Line("B100", {{35, "?"}, {47, "?2.5"}}),
       {{0, 0xB1}, {4, 0x06}, {13, 0x09}, {20, kLineUnit}, Le32(44, 25000)}, kLineUnit},
      {"X with a leading ?, Y ? alone", Line("B100", {{35, "?5"}, {47, "?"}}),
       {{0, 0xB1}, {4, 0x06}, {13, 0x06}, {20, kLineUnit}, Le32(40, 50000)}, kLineUnit},
      {"plain numbers set no mark", Line("B100", {{35, "5"}, {47, "-1"}}),
       {{0, 0xB1}, {4, 0x06}, {20, kLineUnit}, Le32(40, 50000), Le32(44, -10000)}, kLineUnit},
      {"Z feed G00", Line("B100", {{71, "G00"}}), {{0, 0xB1}, {5, 0x04}, {14, 0x80}, {20, kLineUnit}}, kLineUnit},
      {"Z feed G01", Line("B100", {{71, "G01"}}), {{0, 0xB1}, {5, 0x04}, {20, kLineUnit}}, kLineUnit},
      {"Z feed as a number x10", Line("B200", {{71, "2.5"}}), {{0, 0xB2}, {5, 0x04}, {14, 25}, {20, kFace}}, kFace},
      {"nine-column layout: approach points and Z feed",
       Line("B200", {{35, "?1"}, {44, "2."}, {62, "G00"}}),
       {{0, 0xB2}, {4, 0x06}, {5, 0x04}, {13, 0x04}, {14, 0x80}, {20, kPocket}, Le32(40, 10000), Le32(44, 20000)},
       kPocket},
  };
  ExpectRecords(cases);
}

TEST(LineFaceToolRecords, CutAndPlunge) {
  const auto b100 = [](std::string_view mark, std::string_view priority) {
    return Line("B100", {{0, mark}, {30, priority}, {59, "LINKS"}, {83, "3."}});
  };
  const RecordCase cases[] = {
      {"line unit, R: plunge Z read", b100("R", ""),
       {{0, 0xB1}, {4, 0x88}, {15, 17}, {20, kLineUnit}, Le32(48, 30000)}, kLineUnit},
      {"last line unit (4400), R: plunge Z read", b100("R", ""),
       {{0, 0xB1}, {4, 0x88}, {15, 17}, {20, kLastLineUnit}, Le32(48, 30000)}, kLastLineUnit},
      {"chamfer unit: plunge Z never read", b100("R", ""), {{0, 0xB1}, {4, 0x80}, {15, 17}, {20, kChamferUnit}},
       kChamferUnit},
      {"line unit, F: plunge Z not read", b100("F", "1"),
       {{0, 0xB1}, {4, 0x80}, {5, 0x08}, {8, 2}, {15, 17}, {20, kLineUnit}, {22, 1}}, kLineUnit},
      {"line unit, F with priority R: plunge Z read", b100("F", "1R"),
       {{0, 0xB1}, {4, 0x88}, {5, 0x08}, {8, 3}, {15, 17}, {20, kLineUnit}, {22, 1}, Le32(48, 30000)}, kLineUnit},
      {"direction of cut RECHTS; star plunge Z", Line("B100", {{0, "R"}, {59, "RECHTS"}, {83, "*"}}),
       {{0, 0xB1}, {4, 0x80}, {15, 16}, {20, kLineUnit}}, kLineUnit},
      {"direction of cut: a star is not given",
       Line("B100", {{59, "*"}}), {{0, 0xB1}, {20, kLineUnit}}, kLineUnit},
      {"direction of cut: a face pattern word stores 0", Line("B100", {{59, "EIN-Y"}}),
       {{0, 0xB1}, {4, 0x80}, {20, kLineUnit}}, kLineUnit},
      {"face tool: pattern EIN-Y, plunge Z on an R line", Line("B200", {{0, "R"}, {59, "EIN-Y"}, {83, "2."}}),
       {{0, 0xB2}, {4, 0x88}, {15, 4}, {20, kFlat}, Le32(48, 20000)}, kFlat},
      {"face tool: pattern star; no plunge Z without R", Line("B200", {{0, " "}, {59, "*"}, {83, "2."}}),
       {{0, 0xB2}, {20, kFlat}}, kFlat},
      {"face tool: radial plunge not read in the twelve-column layout",
       Line("B200", {{59, "YB-AS"}, {95, "4."}}), {{0, 0xB2}, {4, 0x80}, {15, 8}, {20, kFace}}, kFace},
  };
  ExpectRecords(cases);
}

TEST(LineFaceToolRecords, PocketLayout) {
  const RecordCase cases[] = {
      {"G00 and HELIX: no entry method", Line("B200", {{62, "G00"}, {71, "HELIX"}}),
       {{0, 0xB2}, {5, 0x04}, {14, 0x80}, {20, kPocket}}, kPocket},
      {"G01 and HELIX", Line("B200", {{62, "G01"}, {71, "HELIX"}, {80, "1."}}),
       {{0, 0xB2}, {5, 0x14}, {16, 2}, {20, kPocket}}, kPocket},
      {"G01 and ENTSP: plunge per cycle", Line("B200", {{62, "G01"}, {71, "ENTSP"}, {80, "1.5"}}),
       {{0, 0xB2}, {5, 0x14}, {7, 0x10}, {16, 3}, {20, kPocket}, Le32(76, 15000)}, kPocket},
      {"star entry method and plunge per cycle", Line("B200", {{62, "G01"}, {71, "*"}, {80, "*"}}),
       {{0, 0xB2}, {5, 0x04}, {20, kPocket}}, kPocket},
      {"pattern, plunge Z on an R line, radial plunge",
       Line("B200", {{0, "R"}, {53, "RECHTS"}, {89, "3."}, {98, "4."}}),
       {{0, 0xB2}, {4, 0x98}, {15, 16}, {20, kRaised}, Le32(48, 30000), Le32(52, 40000)}, kRaised},
      {"no plunge Z on an F line; star radial plunge", Line("B200", {{0, "F"}, {89, "3."}, {98, "*"}}),
       {{0, 0xB2}, {8, 2}, {20, 0x66}}, 0x66},
  };
  ExpectRecords(cases);
}

// The same text goes to other columns after 6100 and after 6200.
TEST(LineFaceToolRecords, LayoutByUnit) {
  const std::string line = Line("B200", {{35, "1."}, {44, "2."}, {47, "3."}, {53, "BEI-X"}, {62, "EIN-X"}});
  const RecordCase cases[] = {
      {"after 6100", line, {{0, 0xB2}, {4, 0x86}, {15, 3}, {20, kFace}, Le32(40, 10000), Le32(44, 30000)}, kFace},
      {"after 6200", line,
       {{0, 0xB2}, {4, 0x86}, {5, 0x04}, {15, 1}, {20, kRaised}, Le32(40, 10000), Le32(44, 20000)}, kRaised},
  };
  ExpectRecords(cases);
}

TEST(LineFaceToolRecords, FaceToolLineOnlyAfterFaceUnits) {
  for (int kind : {0, 0x20, 0x30, 0x40, 0x50, 0x5F, 0x67, 0xB2}) {
    RecordCase c{"", Line("B200", {{1, "1"}, {35, "1."}}), {}, kind};
    EXPECT_EQ(encodertest::EncodeOneLine(matrix_i::MatrixIFormat(), matrix_i::MatrixIDispatch(), c), "") << kind;
  }
  for (int kind = 0x60; kind <= 0x66; ++kind) {
    RecordCase c{"", Line("B200", {}), {}, kind};
    EXPECT_EQ(encodertest::EncodeOneLine(matrix_i::MatrixIFormat(), matrix_i::MatrixIDispatch(), c).size(), 100u)
        << kind;
  }
}

}  // namespace
