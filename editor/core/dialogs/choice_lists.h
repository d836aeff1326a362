// Choice lists that several line dialogs share.
#pragma once
#include <string_view>

namespace editor {

// Address letters of the address-word sequences (the empty entry first).
inline constexpr std::string_view kAddressLetters[] = {"", "X", "Y", "Z", "F", "R", "A", "C", "I", "J", "K", "P", "D"};
// G codes of the conventional sequence.
inline constexpr std::string_view kGCodes[] = {"", "0", "1", "2", "3", "4", "40", "41", "42", "98", "99"};
inline constexpr std::string_view kZeroOne[] = {"0", "1"};
// Tool direction words of the unit dialogs.
inline constexpr std::string_view kDirections[] = {"AUS", "IN", "PLA", "INi", "PLAi"};
// Tool direction words of the tool lines (milling and turning tools).
inline constexpr std::string_view kToolDirections[] = {"AUS", "IN", "PLA", "AUSi", "INi", "PLAi"};
inline constexpr std::string_view kYesNo[] = {"JA", "NEIN"};
inline constexpr std::string_view kZeroOneTwo[] = {"0", "1", "2"};
inline constexpr std::string_view kZeroToFive[] = {"0", "1", "2", "3", "4", "5"};
inline constexpr std::string_view kOneToNine[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The tool lists and the tap's thread picker of the unit dialogs: tool_list_dialog.h.
// Tables of selection rules (entry picked -> values of the target fields, with
// a fallback row): editor/core/general/presets.h.

}  // namespace editor
