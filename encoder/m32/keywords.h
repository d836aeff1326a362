// The keyword tables of the M32 encoder. Their words are the texts of the
// loaded language slots (m32_texts.h), bound at start-up; each table lists
// the slots it compares with, in the order they are tried.
#pragma once
#include <array>
#include <cstddef>

#include "encoder/core/keywords.h"

namespace m32 {

struct SlotCode {
  int slot;
  int code;
};

template <std::size_t N>
struct SlotKeywords {
  std::array<SlotCode, N> slots;
  std::array<encoder::Keyword, N> words{};  // the slots' texts, after BindKeywords
};

extern SlotKeywords<3> kModeWords;            // common unit mode
extern SlotKeywords<3> kIndexDirections;      // indexing unit
extern SlotKeywords<11> kMeasuringModes;      // measuring sequence
extern SlotKeywords<3> kReamingPreTools;      // REIBEN unit
extern SlotKeywords<4> kDrillCycles;          // BOHRER
extern SlotKeywords<3> kTapCycles;            // GEW.BOHR
extern SlotKeywords<3> kBoringCycles;         // BOHRST.
extern SlotKeywords<4> kCuttingDirections;    // SCHAFTFR
extern SlotKeywords<2> kLineMethods;          // line tool
extern SlotKeywords<10> kFaceMethods;         // face tool
extern SlotKeywords<4> kIntersections;        // free contour
extern SlotKeywords<13> kToolNames;           // ToolKindCode
extern SlotKeywords<7> kPatternWords;         // "pkt"
extern SlotKeywords<2> kFixedShapeWords;      // "fes"
extern SlotKeywords<3> kContourWords;         // "bel"

// Points every table's words at the current slot texts.
void BindKeywords();
// The dwell time word of a tap ("FEST"), which means no dwell time.
encoder::KeywordTable DwellFixedWord();

encoder::KeywordSet M32Keywords();

}  // namespace m32
