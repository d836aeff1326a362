#include "camlink/engine/addin_state.h"

#include <algorithm>

namespace camlink {

AddInState& State() {
  static AddInState state;
  return state;
}

const AddInProfile& Profile() { return *State().profile; }

const std::string& Text(int id) { return State().texts(id); }

void StartCall(const AddInProfile& profile) {
  AddInState& state = State();
  state.profile = &profile;
  if (state.outputPath.empty()) state.outputPath = profile.defaultOutputPath;
  platform::ReadConfig(state.config);
  LoadAddInTexts();
}

void LoadAddInTexts() {
  AddInState& state = State();
  const AddInProfile& profile = *state.profile;
  int first = profile.textRanges.front().first, last = first;
  for (const TextRange& range : profile.textRanges) {
    first = std::min(first, range.first);
    last = std::max(last, range.last);
  }
  state.texts = platform::TextTable(first, static_cast<std::size_t>(last - first + 1));
  for (const TextRange& range : profile.textRanges)
    platform::LoadLanguageTexts(state.config.lang, state.texts, range.first, range.last, profile.texts.data(),
                                profile.texts.size());
}

}  // namespace camlink
