// orv encode t640: the export called as the add-ins call it.
#include <gtest/gtest.h>

#include "encoder/core/testing/record_case.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

using encodertest::Line;

TEST(EncodeCommand, T640) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/T640Encoder.so");
  root.Write("work/welle.txt", Line("0100", {}) + "\r\n" + Line("1000", {{99, "1"}}) + "\r\n");
  std::string work = root / "work";
  orvtest::CommandRun run = orvtest::RunOrv("encode t640 " + work + "/welle.txt --name WELLE");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "wrote " + work + "/welle.T6M: 2 records\n");
  EXPECT_EQ(run.err, "");
  std::string file = root.Read("work/welle.T6M");
  EXPECT_EQ(file.size(), 250u + 250 + 100 + 32);
  EXPECT_EQ(file.substr(80, 6), std::string("WELLE\0", 6));
}

}  // namespace
