// The terminal picker's screen, driven by keys and painted on a canvas.
#include <gtest/gtest.h>

#include "host/dxf_import.h"
#include "host/terminal_picks.h"
#include "platform/testing/temp_root.h"

namespace host {
namespace {

using Key = PickerScreen::Key;

class PickerScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string bytes = orvtest::ReadBytes(orvtest::SourcePath("samples/cam/tasche.dxf"));
    d_ = std::move(*ImportDxfText(bytes, "tasche.dxf").drawing);
  }
  Drawing d_;
  ui::terminal::Canvas canvas_{120, 40};
};

TEST_F(PickerScreenTest, PlotsTheDrawingWithTheListPromptAndKeys) {
  PickerScreen s(d_, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  s.Paint(canvas_);
  std::string text = canvas_.Text();
  EXPECT_NE(canvas_.Row(0).find("Konturen wählen   view 1 Top"), std::string::npos) << text;
  EXPECT_NE(text.find("100.1 line (10, 0, -5) (50, 0, -5)"), std::string::npos) << text;
  EXPECT_NE(text.find("101 arc c (30, 20, -5) r 6"), std::string::npos) << text;
  EXPECT_NE(canvas_.Row(39).find("F10/d done  Esc cancel"), std::string::npos);
  int dots = 0;
  for (int r = 1; r < 37; ++r)
    for (int c = 0; c < 80; ++c)
      if (canvas_.At(c, r).ch >= 0x2800 && canvas_.At(c, r).ch <= 0x28FF) ++dots;
  EXPECT_GT(dots, 100) << text;
}

TEST_F(PickerScreenTest, ChoosesChainsFromTheListReversesAndUndoes) {
  PickerScreen s(d_, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  s.Paint(canvas_);
  s.Press(Key::Tab);  // the list: its first entry
  EXPECT_EQ(s.current()->handle, "100.1");
  s.Press(Key::Choose);
  ASSERT_EQ(s.chains().size(), 1u);
  EXPECT_TRUE(s.chains()[0].closed);
  EXPECT_EQ(s.chains()[0].elements.size(), 8u);
  for (int i = 0; i < 8; ++i) s.Press(Key::Down);
  EXPECT_EQ(s.current()->handle, "101");
  s.Press(Key::Choose);
  s.Press(Key::Down);
  s.Press(Key::Choose);
  s.Press(Key::Reverse);
  ASSERT_EQ(s.chains().size(), 3u);
  EXPECT_EQ(s.chains()[2].elements.front().entity->handle, "102.3");
  EXPECT_TRUE(s.chains()[2].elements.front().reversed);
  s.Paint(canvas_);
  EXPECT_NE(canvas_.Text().find("chosen: 3 chains (8 closed, 1 closed, 3 elements)"), std::string::npos)
      << canvas_.Text();
  s.Press(Key::Undo);
  EXPECT_EQ(s.chains().size(), 2u);
  EXPECT_FALSE(s.Press(Key::Done));
  EXPECT_FALSE(s.cancelled());
}

TEST_F(PickerScreenTest, FindsTheEntityUnderTheCursor) {
  PickerScreen s(d_, kTop, PickerScreen::Mode::Points, "Punkte w\xE4hlen");
  s.Paint(canvas_);
  // The cursor starts in the middle of the drawing, away from every entity;
  // the island circle lies left of the middle.
  EXPECT_EQ(s.current(), nullptr);
  const Entity* found = nullptr;
  for (int i = 0; i < 40 && !found; ++i) {
    s.Press(Key::Left);
    found = s.current();
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(found->handle, "101");
  s.Paint(canvas_);
  bool marked = false;
  for (int r = 1; r < 37; ++r)
    for (int c = 0; c < 80; ++c) marked |= canvas_.At(c, r).look == ui::terminal::Look::Marked;
  EXPECT_TRUE(marked) << "the entity under the cursor stands out";
  s.Press(Key::Choose);
  s.Press(Key::Choose);
  EXPECT_EQ(s.chains()[0].elements.size(), 2u) << "a point may be picked twice";
}

TEST_F(PickerScreenTest, AZeroPointIsChosenWithOneKeyAndEscapeCancels) {
  PickerScreen zero(d_, kTop, PickerScreen::Mode::Zero, "Nullpunkt w\xE4hlen");
  zero.Paint(canvas_);
  zero.Press(Key::Tab);
  for (int i = 0; i < 8; ++i) zero.Press(Key::Down);
  EXPECT_FALSE(zero.Press(Key::Choose));
  ASSERT_TRUE(zero.zero());
  EXPECT_TRUE(Near(*zero.zero(), {30, 20, -5}, 1e-12));

  PickerScreen cancel(d_, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  cancel.Paint(canvas_);
  cancel.Press(Key::Tab);
  cancel.Press(Key::Choose);
  EXPECT_FALSE(cancel.Press(Key::Cancel));
  EXPECT_TRUE(cancel.cancelled());
}

}  // namespace
}  // namespace host
