// The keyword tables of the Matrix T control. Tool directions and tool
// kinds are those of the Matrix I control.
#include "encoder/matrix_i/matrix_i_format.h"
#include "encoder/matrix_t/matrix_t_format.h"

namespace matrix_t {
namespace {

using encoder::Keyword;

// No "/C" and "/Y" planes: those words give 0.
constexpr Keyword kSidePlane[] = {
    {"AUS", 1},  {"AUSi", 2}, {"IN", 3},  {"INi", 4},  {"PLA", 5}, {"PLAi", 6}, {"HNT", 7},
    {"HNTi", 8}, {"ZC", 65},  {"XC", 66}, {"XCi", 67}, {"ZY", 68}, {"XY", 69},  {"XYi", 70},
};

// One table for every record: a point word in a turning shape line is
// accepted, and the codes 1 to 5 stand twice.
constexpr Keyword kShapes[] = {
    {"LIN", 1},  {"KGL", 2},  {"VEX", 3},  {"KAV", 4},   {"CTR", 5},    {"PKT", 1},
    {"LNE", 2},  {"RTW", 3},  {"GIT", 4},  {"KRE", 5},   {"BOG", 6},    {"SEH", 7},
    {"VIE", 16}, {"KRS", 17}, {"LINIE", 32}, {"RECHTS", 33}, {"LINKS", 34},
};

}  // namespace

encoder::KeywordSet MatrixTKeywords() {
  encoder::KeywordSet keywords = matrix_i::MatrixIKeywords();
  keywords.sidePlane = kSidePlane;
  keywords.shapes = {kShapes, kShapes, kShapes, kShapes};
  return keywords;
}

}  // namespace matrix_t
