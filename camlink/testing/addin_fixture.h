// Test support for the add-in's engine in this program: a fresh root with its
// TMP folder, the T Plus profile started as m_main starts it, and T Plus
// blocks written as rows.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "camlink/engine/addin_profile.h"
#include "editor/core/testing/block_builder.h"
#include "platform/testing/temp_root.h"

namespace camtest {

class AddInTest : public ::testing::Test {
 protected:
  AddInTest();
  // Another add-in's profile, started as its m_main starts it.
  explicit AddInTest(const camlink::AddInProfile& profile);
  orvtest::TempRoot root;

  // The test block library as "C:\ORV\Edit\TPlusBlocks.dll": its next
  // BauZava call writes `block` (memory text) to the block template file.
  void InstallBlocks() const;
  void NextBlock(std::string_view block) const;
  // The T Plus editor of the build.
  void InstallEditor() const;
  // The test editor as "C:\ORV\Edit\TPlusEditor.dll": it returns `edited`
  // (memory text) whatever it is given.
  void InstallTestEditor(std::string_view edited) const;
  // The test encoder as "C:\ORV\Edit\TPlusEncoder.dll" and the test MAD
  // converter; the CIMCO converter of the build.
  void InstallOutput() const;
  // The block library's common-unit block (mode 1) and end block (mode 5).
  void CommonAndEndBlocks() const;
  // A file below the root in memory form (CR LF read as "\n").
  std::string ReadText(std::string_view relative) const;
  void WriteText(std::string_view relative, std::string_view text) const;
};

// A unit block as the block library writes it: separator, title row, the
// unit row (`unitText` at column 0, the plane word at column 10), the shape
// title row and a closing separator.
std::string UnitBlock(std::string_view code, std::string_view plane, std::string_view shapeCode = "5000");
// The blocks that CommonAndEndBlocks has the library write, as they come
// into a joined program.
std::string CommonBlock();
std::string EndBlock(std::string_view number);

// Padded to 131 columns, with its code and "\n".
inline std::string Line(std::string_view text, std::string_view code) { return edtest::Line(text, code); }

}  // namespace camtest
