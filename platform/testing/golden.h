// Test support: output compared with a golden file of the source tree.
#pragma once
#include <string>

namespace orvtest {

// Expects `actual` to equal the bytes of the golden file. With
// ORV_WRITE_FIXTURES set the file is then rewritten with `actual`, so the
// run that refreshes the goldens still shows what changed.
void ExpectGolden(const std::string& actual, const std::string& goldenPath);

}  // namespace orvtest
