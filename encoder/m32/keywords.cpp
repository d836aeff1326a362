#include "encoder/m32/keywords.h"

#include <span>

#include "encoder/m32/m32_texts.h"

namespace m32 {

using encoder::kTapByThreadForm;

SlotKeywords<3> kModeWords{{{{51, 1}, {52, 2}, {53, 3}}}};
SlotKeywords<3> kIndexDirections{{{{71, 0}, {72, 1}, {73, 2}}}};
SlotKeywords<11> kMeasuringModes{
    {{{60, 1}, {61, 2}, {62, 3}, {63, 4}, {64, 5}, {65, 6}, {66, 7}, {67, 8}, {68, 9}, {69, 10}, {70, 11}}}};
SlotKeywords<3> kReamingPreTools{{{{122, 1}, {126, 2}, {130, 3}}}};
SlotKeywords<4> kDrillCycles{{{{92, 1}, {93, 2}, {94, 3}, {95, 4}}}};
SlotKeywords<3> kTapCycles{{{{96, 0}, {97, 1}, {98, 2}}}};
SlotKeywords<3> kBoringCycles{{{{100, 0}, {101, 1}, {102, 2}}}};
SlotKeywords<4> kCuttingDirections{{{{103, 0}, {104, 1}, {105, 2}, {106, 3}}}};
SlotKeywords<2> kLineMethods{{{{115, 16}, {116, 17}}}};
SlotKeywords<10> kFaceMethods{{{{107, 1},
                                {108, 2},
                                {109, 3},
                                {110, 4},
                                {111, 5},
                                {112, 6},
                                {113, 7},
                                {114, 8},
                                {115, 16},
                                {116, 17}}}};
SlotKeywords<4> kIntersections{{{{86, 1}, {87, 2}, {88, 3}, {89, 4}}}};
SlotKeywords<13> kToolNames{{{{121, 1},
                              {122, 2},
                              {123, 3},
                              {124, kTapByThreadForm},
                              {125, 10},
                              {126, 11},
                              {127, 12},
                              {128, 13},
                              {129, 14},
                              {130, 15},
                              {131, 17},
                              {132, 18},
                              {133, 19}}}};
SlotKeywords<7> kPatternWords{{{{74, 1}, {75, 2}, {76, 3}, {77, 4}, {78, 5}, {79, 6}, {80, 7}}}};
SlotKeywords<2> kFixedShapeWords{{{{82, 16}, {81, 17}}}};
SlotKeywords<3> kContourWords{{{{83, 32}, {84, 33}, {85, 34}}}};

namespace {

SlotKeywords<1> kDwellFixed{{{{99, 1}}}};

template <std::size_t N>
void Bind(SlotKeywords<N>& table) {
  for (std::size_t i = 0; i < N; ++i) table.words[i] = {Slot(table.slots[i].slot), table.slots[i].code};
}

}  // namespace

void BindKeywords() {
  Bind(kModeWords);
  Bind(kIndexDirections);
  Bind(kMeasuringModes);
  Bind(kReamingPreTools);
  Bind(kDrillCycles);
  Bind(kTapCycles);
  Bind(kBoringCycles);
  Bind(kCuttingDirections);
  Bind(kLineMethods);
  Bind(kFaceMethods);
  Bind(kIntersections);
  Bind(kToolNames);
  Bind(kPatternWords);
  Bind(kFixedShapeWords);
  Bind(kContourWords);
  Bind(kDwellFixed);
}

encoder::KeywordTable DwellFixedWord() { return kDwellFixed.words; }

encoder::KeywordSet M32Keywords() {
  encoder::KeywordSet set;
  // Taps take a thread designation; every other nominal size is a length,
  // which the M32 nominal-size rule scales itself.
  set.toolKinds = {kToolNames.words, encoder::Kinds({4, 5, 6, 7, 8}), 0};
  set.shapes[static_cast<std::size_t>(encoder::ShapeCategory::Pkt)] = kPatternWords.words;
  set.shapes[static_cast<std::size_t>(encoder::ShapeCategory::Fes)] = kFixedShapeWords.words;
  set.shapes[static_cast<std::size_t>(encoder::ShapeCategory::Bel)] = kContourWords.words;
  return set;
}

}  // namespace m32
