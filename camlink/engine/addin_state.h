// The globals of one add-in library. The engine is linked into each add-in,
// so every add-in keeps its own, from load to unload, as a DLL does.
#pragma once
#include <string>
#include <vector>

#include "camlink/engine/addin_profile.h"
#include "platform/config.h"
#include "platform/machine_list.h"
#include "platform/texts.h"

namespace camlink {

// The engine's own texts, which the system has no id for, in a range of
// their own that no add-in gives another meaning: a failed file write, a
// joined program with more units than three columns can number, a geometry
// element without finite values, a program number that cannot be a file
// name, a file that cannot be read, a picked value wider than its field.
inline constexpr int kTextFileNotWritten = 1157;
inline constexpr int kTextTooManyUnits = 1158;
inline constexpr int kTextNoFiniteValue = 1159;
inline constexpr int kTextBadProgramNumber = 1160;
inline constexpr int kTextFileNotRead = 1161;
inline constexpr int kTextValueTooWide = 1162;
inline constexpr TextRange kEngineTexts = {1157, 1162};
extern const platform::BuiltinText kEngineBuiltinTexts[6];

using platform::Machine;

struct AddInState {
  const AddInProfile* profile = nullptr;
  platform::Config config;  // g_lang, g_spec
  platform::TextTable texts{1100, 0};
  std::string controlName;
  // Set by the block dialog, read by the pickers and the merge.
  std::string blockPlane;
  bool xyOutput = false;
  bool transitions = false;
  // The milling add-ins: the index output of the block dialog and its layout
  // (1 HCN, 2 VRX), and the options file's three values (the third asks the
  // pickers for a zero point when it is 1).
  bool indexOutput = false;
  int indexLayout = 0;
  int millingOptions[3] = {0, 0, 0};
  // What the pickers of one request collected; it grows as needed.
  std::string resultText;
  // The name the running picker gives the host ("" its own) and the order
  // of its values (nullptr its own).
  std::string pickerName;
  ValueOrder valueOrder = nullptr;
  // The macro manager and the program output.
  std::string selectedMacroPath;
  std::string chosenMacro;
  std::string programText;
  std::string outputPath;  // the profile's default until the first output
  std::string programExtension;
  std::vector<Machine> machines;
};

AddInState& State();
const AddInProfile& Profile();
// The units whose rows give the result dialog its unit.
std::span<const UnitRange> ResultUnits();
// The add-in's text of an id ("" for none).
const std::string& Text(int id);

// m_main's start-up: the profile, the configuration and the texts.
void StartCall(const AddInProfile& profile);
// Fills the text table anew from the language file, then the defaults.
void LoadAddInTexts();

}  // namespace camlink
