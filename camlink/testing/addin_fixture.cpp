#include "camlink/testing/addin_fixture.h"

#include "camlink/engine/addin_state.h"
#include "camlink/t_plus/t_plus_profile.h"
#include "platform/text_file.h"

namespace camtest {

AddInTest::AddInTest() : AddInTest(camlink::TPlusProfile()) {}

AddInTest::AddInTest(const camlink::AddInProfile& profile) {
  root.Write("TMP/.keep", "");
  root.Write(std::string(profile.controlName) + "/.keep", "");
  camlink::AddInState& state = camlink::State();
  state = camlink::AddInState();
  camlink::StartCall(profile);
}

void AddInTest::InstallBlocks() const {
  root.Write("Edit/TPlusBlocks.so", orvtest::ReadBytes(std::string(ORV_BINARY_DIR) + "/testdata/camlink_test_blocks.so"));
}

void AddInTest::InstallOutput() const {
  std::string testLibrary = orvtest::ReadBytes(std::string(ORV_BINARY_DIR) + "/testdata/camlink_test_blocks.so");
  root.Write("Edit/TPlusEncoder.so", testLibrary);
  root.Write("KONVERT/MadConverter.so", testLibrary);
  root.LinkFromBuild("KONVERT/CimcoConverter.so");
}

void AddInTest::CommonAndEndBlocks() const {
  InstallBlocks();
  WriteText("TMP/next_block1", CommonBlock() + "*\n");
  WriteText("TMP/next_block5", Line(edtest::Separator(), "0000") + EndBlock("1") + "*\n");
}

std::string CommonBlock() {
  return Line("ENr.  MAT        ", "0000") + Line("0     ST37", "0100") + Line(edtest::Separator(), "0000");
}

std::string EndBlock(std::string_view number) {
  return Line("ENr.  EINH", "0000") + Line(std::string(number) + std::string(3 - number.size(), ' ') + "   ENDE", "0500");
}

void AddInTest::NextBlock(std::string_view block) const { WriteText("TMP/next_block", block); }

void AddInTest::InstallEditor() const { root.LinkFromBuild("Edit/TPlusEditor.so"); }

void AddInTest::InstallTestEditor(std::string_view edited) const {
  root.Write("Edit/TPlusEditor.so", orvtest::ReadBytes(std::string(ORV_BINARY_DIR) + "/testdata/camlink_test_blocks.so"));
  root.Write("TMP/next_edit", edited);
}

std::string AddInTest::ReadText(std::string_view relative) const {
  return platform::FromTextMode(root.Read(relative));
}

void AddInTest::WriteText(std::string_view relative, std::string_view text) const {
  root.Write(relative, platform::ToTextMode(text));
}

std::string UnitBlock(std::string_view code, std::string_view plane, std::string_view shapeCode) {
  std::string unit = "1         " + std::string(plane);
  return Line(edtest::Separator(), "0000") + Line("ENr.  EINH  WERKST", "0000") + Line(unit, code) +
         Line("FNr.  FORM  SPT-X      SPT-Z", "0000") + Line(" 1", shapeCode) + Line(edtest::Separator(), "0000");
}

}  // namespace camtest
