// The globals of one add-in library. The engine is linked into each add-in,
// so every add-in keeps its own, from load to unload, as a DLL does.
#pragma once
#include <string>
#include <vector>

#include "camlink/engine/addin_profile.h"
#include "platform/config.h"
#include "platform/texts.h"

namespace camlink {

// The add-in's own texts (captions, labels, messages) that the system has no
// id for: a failed file write, and a geometry element without finite values.
inline constexpr int kTextFileNotWritten = 1114;
inline constexpr int kTextNoFiniteValue = 1119;
// A joined program with more units than three columns can number, and a
// program number that cannot be a file name.
inline constexpr int kTextTooManyUnits = 1115;
inline constexpr int kTextBadProgramNumber = 1127;

struct Machine {
  std::string name;
  std::string folder;
};

struct AddInState {
  const AddInProfile* profile = nullptr;
  platform::Config config;  // g_lang, g_spec
  platform::TextTable texts{1100, 0};
  std::string controlName;
  // Set by the block dialog, read by the pickers and the merge.
  std::string blockPlane;
  bool xyOutput = false;
  bool transitions = false;
  // What the pickers of one request collected; it grows as needed.
  std::string resultText;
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
// The add-in's text of an id ("" for none).
const std::string& Text(int id);

// m_main's start-up: the profile, the configuration and the texts.
void StartCall(const AddInProfile& profile);
// Fills the text table anew from the language file, then the defaults.
void LoadAddInTexts();

}  // namespace camlink
