#include "camlink/engine/addin_state.h"

#include <algorithm>

#include "camlink/engine/dlg_datei_schreiben.h"

namespace camlink {

const platform::BuiltinText kEngineBuiltinTexts[6] = {
    {1157, "Datei konnte nicht geschrieben werden -> %s"},
    {1158, "Zu viele Einheiten: h\xF6" "chstens 999 in einem Programm"},
    {1159, "Element \xFC" "bersprungen: keine endlichen Koordinaten"},
    {1160, "Programmnummer %s ung\xFCltig: nur Buchstaben, Ziffern, _ und -"},
    {1161, "Datei konnte nicht gelesen werden -> %s"},
    {1162, "%s: %s passt nicht in die %s Spalten des Feldes"},
};

AddInState& State() {
  static AddInState state;
  return state;
}

const AddInProfile& Profile() { return *State().profile; }

std::span<const UnitRange> ResultUnits() {
  const AddInProfile& profile = Profile();
  return profile.resultUnits.empty() ? profile.requestUnits : profile.resultUnits;
}

const std::string& Text(int id) { return State().texts(id); }

void StartCall(const AddInProfile& profile) {
  AddInState& state = State();
  state.profile = &profile;
  if (state.outputPath.empty()) state.outputPath = profile.defaultOutputPath;
  platform::ReadConfig(state.config);
  LoadAddInTexts();
  RegisterOutputDialog(!profile.converters.empty());
}

void LoadAddInTexts() {
  AddInState& state = State();
  const AddInProfile& profile = *state.profile;
  int first = kEngineTexts.first, last = kEngineTexts.last;
  for (const TextRange& range : profile.textRanges) {
    first = std::min(first, range.first);
    last = std::max(last, range.last);
  }
  state.texts = platform::TextTable(first, static_cast<std::size_t>(last - first + 1));
  for (const TextRange& range : profile.textRanges)
    platform::LoadLanguageTexts(state.config.lang, state.texts, range.first, range.last, profile.texts.data(),
                                profile.texts.size());
  for (const platform::BuiltinText& text : profile.parentTexts)
    if (state.texts(text.id).empty()) state.texts.Set(text.id, text.text);
  platform::LoadLanguageTexts(state.config.lang, state.texts, kEngineTexts.first, kEngineTexts.last,
                              kEngineBuiltinTexts, std::size(kEngineBuiltinTexts));
}

}  // namespace camlink
