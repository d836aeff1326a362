// The milling options file: three numbers as "%i %i %i" reads them; only the
// third (1) asks for a zero point; what is missing keeps its value.
#include "camlink/milling/options_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "camlink/engine/addin_state.h"
#include "camlink/milling/milling_fixture.h"

namespace {

class OptionsFile : public camtest::MillingTest {};

TEST_F(OptionsFile, TheThirdNumberAsksForAZeroPoint) {
  struct Case {
    const char* text;
    bool asks;
  } cases[] = {
      {"0 0 1", true},     {"1 1 0", false},        {"0 0 2", false},    {"0 0 0x1", true},
      {"0 0 0X01\r\n", true}, {"\t0\r\n0\n  1 junk", true}, {"0 0 001", true}, {"0 0 -1", false},
      {"0,0,1", false},    {"0 0 +1", true},        {"0 0 1.5", true},
      // "%i" reads 08 as the octal 0 and then 8.
      {"08 1", true},
      // Beyond an int: the range's end, not a wrapped 1.
      {"0 0 4294967297", false}, {"0 0 0x100000001", false},
  };
  for (const Case& c : cases) {
    camlink::State().millingOptions[2] = 0;
    root.Write("Fraesen.opt", c.text);
    camlink::ReadMillingOptions();
    EXPECT_EQ(camlink::AsksZeroPoint(), c.asks) << c.text;
  }
}

TEST_F(OptionsFile, WhatTheFileLacksKeepsItsValue) {
  int* values = camlink::State().millingOptions;
  auto set = [&](int a, int b, int c) { values[0] = a, values[1] = b, values[2] = c; };
  using namespace std::string_view_literals;
  struct Case {
    const char* name;
    bool file;
    std::string_view text;
    int want[3];
  } cases[] = {
      {"missing", false, "", {7, 8, 1}},
      {"empty", true, "", {7, 8, 1}},
      {"short", true, "3 4", {3, 4, 1}},
      {"a word after the first", true, "5 x 0", {5, 8, 1}},
      {"binary", true, "\x00\x01\x02 0 0 0"sv, {7, 8, 1}},
      // The numbers are not taken from a file that holds a NUL byte.
      {"a NUL byte after the numbers", true, "3 4 5\0"sv, {7, 8, 1}},
      {"a sign alone", true, "- 0 0", {7, 8, 1}},
      {"0x without a digit", true, "0x 2 3", {0, 8, 1}},
  };
  for (const Case& c : cases) {
    set(7, 8, 1);
    std::filesystem::remove(root / "Fraesen.opt");
    if (c.file) root.Write("Fraesen.opt", c.text);
    camlink::ReadMillingOptions();
    EXPECT_EQ(std::vector<int>(values, values + 3), std::vector<int>(c.want, c.want + 3)) << c.name;
  }
  // A folder of that name is no file.
  set(7, 8, 1);
  std::filesystem::remove(root / "Fraesen.opt");
  root.Write("Fraesen.opt/x", "0 0 0");
  camlink::ReadMillingOptions();
  EXPECT_EQ(values[2], 1);
}

}  // namespace
