// Module context: templates are looked up in the current module, exports
// nest across libraries and restore the caller's module on every way out.
#include "ui/module.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/library.h"
#include "ui/testing/test_dialog.h"

namespace {

using namespace uitest;

const std::string kOuter = std::string(UI_TEST_MODULES) + "/ui_test_outer.so";
const std::string kInner = std::string(UI_TEST_MODULES) + "/ui_test_inner.so";

TEST(Module, NestingAcrossLibraries) {
  auto outer = platform::Library::Load(kOuter);
  ASSERT_TRUE(outer);
  auto run = outer->ExportAs<char* (*)(const char*)>("UiTestOuter");
  ASSERT_NE(run, nullptr);

  Feed feed;
  // Outer 500: "Innen" -> inner 500: its button -> inner 501: OK; inner 500:
  // OK; back in outer 500 (501 is not one of its templates): OK.
  feed.inputs = {ui::Input::Click(10), ui::Input::Click(20), ui::Input::Click(ui::IDOK), ui::Input::Click(ui::IDOK),
                 ui::Input::Click(ui::IDOK)};
  char* result = run(kInner.c_str());
  std::string log = result;
  std::free(result);
  EXPECT_EQ(log, "inner:1 bitmap:aussen.bmp 501:-1 outer:1");
  std::vector<std::string> expected = {"open 500 \"Aussen\"", "open 500 \"Innen\"", "open 501 \"Tiefer\"",
                                       "close 501 1",         "close 500 1",        "close 500 1"};
  EXPECT_EQ(feed.events, expected);
  // Back in the test program's own module.
  EXPECT_EQ(ui::ModuleName(*ui::CurrentModule()), "ui_test");
}

TEST(Module, LookupOnlyInTheCurrentModule) {
  Feed feed;
  auto outer = platform::Library::Load(kOuter);
  ASSERT_TRUE(outer);
  // The test program has no template 500; the outer library has.
  EXPECT_EQ(ui::FindTemplate(500), nullptr);
  EXPECT_NE(ui::FindTemplate(kFormIdd), nullptr);
  EXPECT_EQ(ui::Dialog(500).DoModal(), -1);
  EXPECT_EQ(ui::FindBitmap(7001), "hoch.bmp");
  EXPECT_EQ(ui::FindBitmap(7002), "");
}

TEST(Module, ScopeRestoresOnAnException) {
  ui::Module* mine = ui::CurrentModule();
  ASSERT_NE(mine, nullptr);
  try {
    ui::ModuleScope outerScope;
    { ui::ModuleScope inner(*mine); }
    throw std::runtime_error("out");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ui::CurrentModule(), mine);
}

TEST(Module, LibraryLoadedAgainRegistersAgain) {
  auto inner = platform::Library::Load(kInner);
  ASSERT_TRUE(inner);
  inner.reset();  // unloaded: its module is gone
  Feed feed;
  auto again = platform::Library::Load(kInner);
  ASSERT_TRUE(again);
  feed.inputs = {ui::Input::Click(ui::IDOK)};
  EXPECT_EQ(again->ExportAs<int (*)()>("UiTestInner")(), ui::IDOK);
  EXPECT_EQ(feed.events.front(), "open 500 \"Innen\"");
}

TEST(Module, BitmapOfTheCurrentModuleOnAButton) {
  Feed feed;
  TestDialog dialog;
  dialog.init = [](TestDialog& d) {
    ui::Button(&d, kPush).SetBitmap(7001);
    return true;
  };
  std::string bitmap;
  feed.atEnd = [&](ui::Dialog& d) { bitmap = d.FindControl(kPush)->bitmap; };
  dialog.DoModal();
  EXPECT_EQ(bitmap, "hoch.bmp");
}

}  // namespace
