// Every T2 line dialog class: its table against its form and catalogue row,
// and random lines confirmed unchanged.
#include <gtest/gtest.h>

#include "editor/core/testing/editor_fixture.h"
#include "editor/core/testing/line_tables.h"
#include "editor/t32_t2/t2_frame.h"

namespace editor {
namespace {

class T2LineTablesTest : public edtest::EditorTest {
 protected:
  T2LineTablesTest() : edtest::EditorTest(T2Frame()) {}
};

TEST_F(T2LineTablesTest, EveryCodeOfTheCatalogueHasItsClass) {
  for (const RecordEntry& entry : T2Frame().catalogue) EXPECT_NE(Make(entry.code), nullptr) << entry.code;
}

// Several cells of a turning unit share a focus name (the fields at 89 and 109).
TEST_F(T2LineTablesTest, TablesFitTheirForms) { edtest::CheckLineTables(T2Frame(), true, false); }

TEST_F(T2LineTablesTest, UnchangedLinesRoundTrip) {
  edtest::ExpectRandomLinesRoundTrip(T2Frame(), 17, {"DLG_80Ein"});
}

}  // namespace
}  // namespace editor
