// The Matrix I add-in's profile: the Matrix family's unit numbers, plane
// words and record codes, its folders and files, request keywords, options,
// figure rows and texts. The Smart T add-in starts from it.
#pragma once
#include <span>

#include "camlink/engine/addin_profile.h"

namespace camlink {

const AddInProfile& MatrixIProfile();

// The plane word of a Matrix family unit row: columns 10 to 13 of the blank
// contour unit 16, columns 17 to 23 ("MODE") of the others; trimmed and in
// upper case.
std::string MatrixPlaneWord(int unit, std::string_view text);

// The default macro names of units 16, 32 to 55 and 64 to 83, then those of
// units 96 to 102 (Matrix I only).
inline constexpr std::size_t kMatrixTurningAndMillingNames = 30;
// The figure row codes of the planes "/C" and "/Y" come first among the
// shape codes.
inline constexpr std::size_t kInclinedPlaneCodes = 4;
// The texts of the unit names 1311 to 1331 come first among the Matrix I
// add-in's own texts.
inline constexpr std::size_t kMatrixUnitNameTexts = 21;

}  // namespace camlink
