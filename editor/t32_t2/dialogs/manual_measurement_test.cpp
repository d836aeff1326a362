// The T2 manual-program and measurement dialogs.
#include <gtest/gtest.h>

#include "editor/t32_t2/dialogs/t2_cases.h"
#include "editor/core/general/case_support.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class T2ManualMeasurementTest : public edtest::T2LineCaseTest {};

const std::string kManualTitle = Cols({{0, "ENr."}, {6, "EINH"}, {29, "MODE"}, {99, "WKZ"}, {109, "KOR"}});
const std::string kManual = Cols({{0, "2"}, {6, "MNL"}, {10, "KEEP"}, {29, "1"}, {99, "12.5"}, {109, "2"}, {112, "3"}});

TEST_F(T2ManualMeasurementTest, ManualProgramUnit) {
  const LineCase cases[] = {
      {"a value no entry begins with stays unless one is picked", kManualTitle, kManual,
       [](Driver& d) {
         d.ExpectCaption("MNL Einheit").ExpectText(16195, "MNL").ExpectSelection(16202, -1)
             .ExpectSelection(16203, 1).ExpectText(16200, "KOR").SetText(16201, "-1,5").Ok();
       },
       With(kManual, {{109, "-1."}})},
      {"picked entries are taken", kManualTitle, kManual,
       [](Driver& d) { d.Select(16202, "0").Select(16203, "0").SetText(16199, "-7.25").Ok(); },
       With(kManual, {{29, "0"}, {99, "-7.25"}, {112, "0"}})},
  };
  RunCases("8C00", 11018, cases);
}

const std::string kSequenceTitle = Cols({{0, "SEQ"}, {17, "G"}, {27, "EPT-X"}, {37, "EPT-Z"}, {47, "RADIUS"},
                                         {57, "UMDR"}, {67, "VORSCHUB"}, {77, "M"}, {87, "KNR"}});
const std::string kSequence = Cols({{0, " 1"}, {17, "1"}, {27, "50."}, {37, "-2."}, {47, "5."}, {56, "S"},
                                    {57, "800"}, {66, "U"}, {67, "0.2"}, {77, "123"}, {87, "1"}, {97, "FREE"}});

TEST_F(T2ManualMeasurementTest, ManualProgramSequence) {
  const LineCase cases[] = {
      {"\"-\" only at the end point, \".\" not in the G and M fields", kSequenceTitle, kSequence,
       [](Driver& d) {
         d.ExpectCaption("MNL Sequenz").ExpectText(16320, "RADIUS").ExpectSelection(16322, 2)
             .SetText(16314, "-1.2").SetText(16317, "-3,5").SetText(16321, "-4.5").SetText(16324, "-9,5")
             .SetText(16327, "-.3").SetText(16331, "5").Ok();
       },
       With(kSequence, {{17, "12"}, {27, "-3.5"}, {47, "4.5 "}, {57, "9.5"}, {67, ".3 "}, {77, "5  "}})},
      {"the hint of the focused field", kSequenceTitle, kSequence,
       edtest::FocusHint(16319, 16332, "Wert3", "Endpunkt-Z"), kSequence},
      {"the G field's hint", kSequenceTitle, kSequence, edtest::FocusHint(16314, 16332, "Wert1", "G-Code "),
       kSequence},
      {"a combo box's hint", kSequenceTitle, kSequence,
       edtest::FocusHint(16329, 16332, "Wert10", "Wkz-Kor-Nummer"), kSequence},
      {"picked entries are taken", kSequenceTitle, kSequence,
       [](Driver& d) { d.Select(16322, "V").Select(16325, " ").Select(16329, "2").Ok(); },
       With(kSequence, {{56, "V"}, {66, " "}, {87, "2"}})},
  };
  RunCases("2000", 11028, cases);
}

const std::string kMeasureTitle = Cols({{0, "ENr."}, {6, "EINH"}, {19, "RI"}, {29, "A"}, {99, "KOR"}});
const std::string kMeasure = Cols({{0, "4"}, {6, "MES"}, {10, "BEI"}, {19, "IN"}, {29, "1."}, {39, "2."}, {49, "3."},
                                   {59, "4."}, {69, "5."}, {79, "6."}, {89, "7"}, {99, "8"}, {102, "1"}, {109, "9"},
                                   {112, "2"}, {116, "FREE"}});

TEST_F(T2ManualMeasurementTest, MeasurementUnit) {
  const std::string wer = With(kMeasure, {{10, "WER"}, {19, "    "}, {29, "*  "}, {39, "*  "}, {49, "*  "},
                                          {59, "*  "}, {99, "   "}, {102, "   "}, {109, "*"},
                                          {112, "*"}});
  const LineCase cases[] = {
      {"opens with the entries of its type", kMeasureTitle, kMeasure,
       [](Driver& d) {
         d.ExpectCaption("MES Einheit").ExpectText(16204, "MES").ExpectCount(16207, 2).ExpectSelection(16207, 1)
             .ExpectSelection(16205, 0).Ok();
       },
       kMeasure},
      {"WER: its entries, the unused fields marked", kMeasureTitle, kMeasure,
       [](Driver& d) {
         d.SetText(16217, "55.").Select(16205, "WER").ExpectCount(16207, 4).ExpectText(16207, "")
             .ExpectSelection(16207, -1).ExpectEnabled(16209, false).ExpectEnabled(16215, false)
             .ExpectEnabled(16225, false).ExpectEnabled(16226, false).ExpectEnabled(16224)
             .ExpectText(16217, "5.").Ok();
       },
       wer},
      {"WER then ZKO: those six cleared, 99 and 102 marked, no entries at 19", kMeasureTitle, kMeasure,
       [](Driver& d) {
         d.Select(16205, "WER").Select(16207, "WK.3").Select(16205, "ZKO").ExpectCount(16207, 0)
             .ExpectEnabled(16209).ExpectEnabled(16225).ExpectEnabled(16224, false).ExpectEnabled(16158, false).Ok();
       },
       With(kMeasure, {{10, "ZKO"}, {19, "    "}, {29, "  "}, {39, "  "}, {49, "  "}, {59, "  "}, {99, "*"},
                       {102, "*"}, {109, " "}, {112, " "}})},
      {"a ZKO unit opens with no entries at 19", kMeasureTitle, With(kMeasure, {{10, "ZKO"}}),
       [](Driver& d) { d.ExpectCount(16207, 0).Ok(); }, With(kMeasure, {{10, "ZKO"}})},
      {"whole numbers from the field at 89 on", kMeasureTitle, kMeasure,
       [](Driver& d) { d.SetText(16221, "-1.5").SetText(16224, "2,").SetText(16219, "-0,5").Ok(); },
       With(kMeasure, {{89, "15"}, {99, "2"}, {79, "-0.5"}})},
  };
  RunCases("8D00", 11019, cases);
}

const std::string kPointsTitle = Cols({{0, "SEQ"}, {17, "AP"}, {27, "P-X"}, {37, "P-Z"}, {47, "Q-X"}, {57, "Q-Z"},
                                       {67, "R-X"}, {77, "R-Z"}});
const std::string kPoints = Cols({{0, " 1"}, {17, "1"}, {27, "10."}, {37, "20."}, {87, "FREE"}});

TEST_F(T2ManualMeasurementTest, MeasurementSequence) {
  const std::string fifth = With(kPoints, {{57, "-12.5"}});
  const LineCase cases[] = {
      {"a value at 57 comes back at 57", kPointsTitle, kPoints,
       [](Driver& d) { d.ExpectCaption("MES Sequenz").SetText(16309, "-12,5").SetText(16301, "3.").Ok(); },
       With(fifth, {{17, "3"}})},
      {"and reads the same when opened again", kPointsTitle, fifth,
       [](Driver& d) { d.ExpectText(16309, "-12.5").ExpectText(16308, "Q-Z").Ok(); }, fifth},
      {"the hint of the focused field", kPointsTitle, kPoints, edtest::FocusHint(16313, 16299, "Wert7", "R-Z"),
       kPoints},
  };
  RunCases("3000", 11027, cases);
}

}  // namespace
}  // namespace editor
