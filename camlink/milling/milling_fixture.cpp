#include "camlink/milling/milling_fixture.h"

namespace camtest {

MillingTest::MillingTest() : HostTest(camlink::MatrixMProfile().addIn) { Use(camlink::MatrixMProfile()); }

void MillingTest::Use(const camlink::MillingProfile& profile) {
  root.Write(std::string(profile.addIn.controlFolder).substr(7) + "/.keep", "");
  camlink::StartMillingCall(profile);
}

void MillingTest::InstallMillingBlocks() const {
  root.LinkFromBuild("Edit/MatrixMBlocks.so");
  root.LinkFromBuild("Edit/MPlusBlocks.so");
}

void MillingTest::InstallTestBlocks() const {
  std::string library = orvtest::ReadBytes(std::string(ORV_BINARY_DIR) + "/testdata/camlink_test_blocks.so");
  root.Write("Edit/MatrixMBlocks.so", library);
  root.Write("Edit/MPlusBlocks.so", library);
}

std::string MillingBlock(std::string_view code) {
  return Line(edtest::Separator(), "0000") + Line("ENr.  EINH       DURCH     TIEFE", "0000") +
         Line("1     BOHREN     10.       5.", code) + Line("FIG     PTN      X        Y", "0000");
}

}  // namespace camtest
