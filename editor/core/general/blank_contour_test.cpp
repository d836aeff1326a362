// Blank contour unit and sequence dialogs, scripted.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/general/case_support.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::FocusHint;
using edtest::LineCase;
using edtest::Written;

class BlankContourTest : public edtest::LineCaseTest {};

const std::string kUnitTitle = Cols({{0, "UNo."}, {8, "EINH"}});
// Column 9 and the columns after the side belong to no field.
const std::string kUnit = Cols({{0, "  1"}, {6, "ROU"}, {9, "#"}, {10, "AUS"}, {20, "rest"}});
const std::string kStarUnit = Written(kUnit, {{10, 10, "*"}});

TEST_F(BlankContourTest, Unit) {
  const LineCase cases[] = {
      {"opens on the side box; the name and column 9 stay", kUnitTitle, kUnit,
       [](auto& d) {
         d.ExpectCaption("Rohteilkontur Einheit").ExpectText(3157, "EINH").ExpectText(3158, "ROU")
             .ExpectEnabled(3158, false).ExpectFocus(3160).ExpectText(3160, "AUS")
             .Do([](auto&) { EXPECT_EQ(g_focusField, "Wert2"); }).Ok();
       },
       kUnit},
      {"a picked side is written", kUnitTitle, kUnit, [](auto& d) { d.Select(3160, "IN").Ok(); },
       Written(kUnit, {{10, 10, "IN"}})},
      {"letters typed into the side box are dropped", kUnitTitle, kUnit,
       [](auto& d) { d.Type(3160, "IN").ExpectText(3160, "AUS").Ok(); }, kUnit},
      {"a \"*\" side is disabled and written back", kUnitTitle, kStarUnit,
       [](auto& d) { d.ExpectEnabled(3160, false).Ok(); }, kStarUnit},
  };
  RunCases("1000", 3013, cases);
}

const std::string kSequenceTitle =
    Cols({{0, "SNo."}, {8, "FIG"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"}, {77, "RADIUS"}});
// Columns 0 to 7, 18 to 26, 67 to 76 and from 87 on belong to no field.
const std::string kSequence = Cols({{1, "   1"}, {8, "KAV"}, {18, "keep"}, {27, "10."}, {37, "-5."}, {47, "20."},
                                    {57, "-7."}, {67, "mid"}, {77, "3."}, {87, "tail"}});
const std::string kStarShape = Written(kSequence, {{8, 10, "*"}});
// The shape, start X, start Z, end X, end Z and radius written.
std::string Element(std::string_view shape, std::string_view sx, std::string_view sz, std::string_view ex,
                    std::string_view ez, std::string_view r) {
  return Written(kSequence, {{8, 10, shape}, {27, 10, sx}, {37, 10, sz}, {47, 10, ex}, {57, 10, ez}, {77, 10, r}});
}

TEST_F(BlankContourTest, Sequence) {
  const std::string& t = kSequenceTitle;
  const std::string& l = kSequence;
  const LineCase cases[] = {
      {"opens on the shape box with its hint", t, l,
       [](auto& d) {
         d.ExpectCaption("Rohteilkontur Sequenz").ExpectFocus(3162).ExpectText(3173, "Formtyp")
             .ExpectText(3162, "KAV").ExpectText(3161, "FIG").ExpectText(3171, "RADIUS").ExpectText(3164, "10.").Ok();
       },
       l},
      {"LIN: no start point, no radius", t, l,
       [](auto& d) {
         d.Select(3162, "LIN").ExpectEnabled(3164, false).ExpectText(3164, "*").ExpectEnabled(3166, false)
             .ExpectEnabled(3172, false).ExpectEnabled(3168).ExpectText(3168, "").ExpectText(3170, "").Ok();
       },
       Element("LIN", "*", "*", "", "", "*")},
      {"KGL: the points, no radius", t, l,
       [](auto& d) { d.Select(3162, "KGL").ExpectEnabled(3164).ExpectText(3164, "").ExpectEnabled(3172, false).Ok(); },
       Element("KGL", "", "", "", "", "*")},
      {"VEX after LIN: everything enabled and empty", t, l,
       [](auto& d) { d.Select(3162, "LIN").Select(3162, "VEX").ExpectEnabled(3164).ExpectEnabled(3172).Ok(); },
       Element("VEX", "", "", "", "", "")},
      {"nothing typed before a pick survives it", t, l,
       [](auto& d) { d.SetText(3168, "99").SetText(3172, "4").Select(3162, "VEX").ExpectText(3168, "").Ok(); },
       Element("VEX", "", "", "", "", "")},
      {"values typed after the pick are written", t, l,
       [](auto& d) { d.Select(3162, "LIN").SetText(3168, "1,5").SetText(3170, "-2").Ok(); },
       Element("LIN", "*", "*", "1.5", "-2", "*")},
      {"a \"*\" shape opens disabled and empty; the focus goes on", t, kStarShape,
       [](auto& d) {
         d.ExpectEnabled(3162, false).ExpectText(3162, "").ExpectFocus(3164).ExpectText(3173, "Startpunkt X").Ok();
       },
       kStarShape},
      {"letters typed into the shape box are dropped", t, l,
       [](auto& d) { d.Type(3162, "VEX").ExpectText(3162, "KAV").Ok(); }, l},
      {"hint of start Z", t, l, FocusHint(3166, 3173, "Wert3", "Startpunkt Z"), l},
      {"hint of end X", t, l, FocusHint(3168, 3173, "Wert4", "Endpunkt X"), l},
      {"hint of end Z", t, l, FocusHint(3170, 3173, "Wert5", "Endpunkt Z"), l},
      {"hint of the radius", t, l, FocusHint(3172, 3173, "Wert6", "Radius"), l},
  };
  RunCases("B800", 3014, cases);
}

}  // namespace
}  // namespace editor
