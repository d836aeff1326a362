// The keyword tables of the Matrix I control.
#include "encoder/matrix_i/matrix_i_format.h"

namespace matrix_i {
namespace {

using encoder::Keyword;

constexpr Keyword kSidePlane[] = {
    {"AUS", 1},  {"AUSi", 2}, {"IN", 3},  {"INi", 4},  {"PLA", 5},  {"PLAi", 6}, {"HNT", 7},
    {"HNTi", 8}, {"ZC", 65},  {"XC", 66}, {"XCi", 67}, {"ZY", 68},  {"XY", 69},  {"XYi", 70},
    {"/C", 71},  {"/Ci", 72}, {"/Y", 73}, {"/Yi", 74},
};

constexpr Keyword kToolDirection[] = {
    {"AUS", 1},  {"IN", 2},   {"PLA", 3},  {"INi", 4},  {"PLAi", 5}, {"001", 17},
    {"002", 18}, {"003", 19}, {"004", 20}, {"005", 21}, {"006", 22}, {"007", 23}, {"008", 24},
};

constexpr Keyword kToolNames[] = {
    {"ZE.BOH.", 1},   {"BOHRER", 2},   {"REIBAHLE", 3}, {"GEW.BOHR", encoder::kTapByThreadForm},
    {"H.SCHNIT", 10}, {"BOHRST.", 11}, {"R.BOHR.", 12}, {"KRS.FRA", 13},
    {"PLANFR", 14},   {"SCHAFTFR", 15}, {"SONDER", 16}, {"ENTSPAN", 17},
    {"TASTER", 18},   {"KUGELFR", 19}, {"DREHEN", 33},  {"NUTEN", 34},
    {"GEWINDE", 35},  {"T.BOHREN", 36}, {"T.GBO", 37},  {"T.SONDER", 43},
};

constexpr Keyword kShapesDre[] = {{"LIN", 1}, {"KGL", 2}, {"VEX", 3}, {"KAV", 4}, {"CTR", 5}};
constexpr Keyword kShapesPkt[] = {{"PKT", 1}, {"LNE", 2}, {"RTW", 3}, {"GIT", 4}, {"KRE", 5}, {"BOG", 6}, {"SEH", 7}};
constexpr Keyword kShapesFes[] = {{"VIE", 16}, {"KRS", 17}};
constexpr Keyword kShapesBel[] = {{"LINIE", 32}, {"RECHTS", 33}, {"LINKS", 34}};

}  // namespace

encoder::KeywordSet MatrixIKeywords() {
  return {kSidePlane,
          kToolDirection,
          {kToolNames, encoder::Kinds({4, 5, 6, 7, 8, 37}), encoder::Kinds({33, 34, 35, 43})},
          {kShapesDre, kShapesPkt, kShapesFes, kShapesBel}};
}

}  // namespace matrix_i
