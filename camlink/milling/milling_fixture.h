// Test support for the milling add-ins in this program: the host fixture
// with a milling profile started, and milling blocks written as rows.
#pragma once
#include <string>
#include <string_view>

#include "camlink/milling/milling_profile.h"
#include "camlink/testing/host_fixture.h"

namespace camtest {

class MillingTest : public HostTest {
 protected:
  MillingTest();
  // Starts a call of this profile (Matrix M when none is chosen).
  void Use(const camlink::MillingProfile& profile);
  // The stand-in milling block library of the build, as both add-ins' one.
  void InstallMillingBlocks() const;
  // The test block library (NextBlock steers it) as both add-ins' one.
  void InstallTestBlocks() const;
};

// A milling unit block as "Zyklus neu" takes it: separator, title row, the
// unit row of `code`, the shape title row.
std::string MillingBlock(std::string_view code);

}  // namespace camtest
