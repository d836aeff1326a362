// The milling add-ins Matrix M (MatrixZAvaLink) and M Plus (MPlusCamLink):
// one add-in built twice. Each is the engine with its profile, and the few
// values the milling parts read beyond it. M Plus is Matrix M with its own
// names and files, without the choice of index layout and with the output
// format choice.
#pragma once
#include "camlink/engine/addin_profile.h"

namespace camlink {

struct MillingProfile {
  AddInProfile addIn;
  // The second text table's base: the shape row words and "KURZ" are its
  // entries 73 to 85 (15073 ..., M Plus 13073 ...).
  int wordTexts;
  // The block dialog offers the index layouts HCN and VRX; without the
  // choice the merge writes the HCN columns its own way.
  bool layoutChoice;
};

const MillingProfile& MatrixMProfile();
const MillingProfile& MPlusProfile();

// The running add-in's profile.
const MillingProfile& Milling();
// m_main: the options file, then the engine's run.
int RunMillingAddIn(const MillingProfile& profile);
// The start-up of a call without the run (tests).
void StartMillingCall(const MillingProfile& profile);

// The milling units (the unit numbers of the first two hex digits).
inline constexpr UnitRange kPointUnits{0x20, 0x2B};
inline constexpr UnitRange kContourUnits{0x40, 0x66};

}  // namespace camlink
