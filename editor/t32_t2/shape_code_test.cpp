// The code of a shape line after its dialog: the shape word decides, after
// OK only, and only for the shape lines.
#include "editor/t32_t2/shape_code.h"

#include <gtest/gtest.h>

#include "platform/columns.h"

namespace editor {
namespace {

TEST(ShapeCode, ByWordDialogEndAndCode) {
  struct Case {
    const char* code;
    const char* word;  // columns 8 to 10
    bool ok;
    const char* expect;
  } cases[] = {
      {"1000", "KAV", true, "1200"},  {"1000", "kav", true, "1200"},   {"1900", "VEX", true, "1200"},
      {"1000", "KGL", true, "1100"},  {"1000", "CTR", true, "1900"},   {"1000", "ctr", true, "1900"},
      {"1100", "LIN", true, "1000"},  {"1200", "XYZ", true, "1000"},   {"1900", " CT", true, "1000"},
      {"1100", "   ", true, "1100"},  {"1200", "   ", true, "1200"},   {"1900", "   ", true, "1900"},
      {"1000", "KGL", false, "1000"}, {"1900", "LIN", false, "1900"},
      // Lines of other kinds keep their code, whatever stands there.
      {"1600", "KGL", true, "1600"},  {"1300", "CTR", true, "1300"},   {"2000", "KAV", true, "2000"},
      {"8400", "KGL", true, "8400"},
  };
  for (const Case& c : cases) {
    Block block;
    std::string text(kTextColumns, ' ');
    platform::OverwriteField(text, 8, c.word);
    block.rows.push_back(MakeRow(text, c.code));
    LineEditOutcome outcome{1};
    outcome.accepted = c.ok;
    ApplyShapeCode(block, 0, RecordKey(c.code), outcome);
    EXPECT_EQ(block.rows[0].code, c.expect) << c.code << " " << c.word << " " << c.ok;
  }
}

}  // namespace
}  // namespace editor
