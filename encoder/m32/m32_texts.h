// What the M32 encoder takes from the configuration and the language file
// when it is loaded: the unit of lengths and the keyword texts (ids 12001 to
// 12134; the record tables compare field texts with these, so a language
// file that gives other words changes the words the encoder accepts).
#pragma once
#include <span>
#include <string>

#include "platform/texts.h"

namespace m32 {

inline constexpr int kTextBase = 12000;  // slot n is the text of id 12000 + n
inline constexpr int kFirstTextId = 12001;
inline constexpr int kLastTextId = 12134;

// The text of slot n (51 to 134 are never empty once loaded).
const std::string& Slot(int n);

// The built-in German texts of ids 12051 to 12134.
std::span<const platform::BuiltinText> DefaultTexts();

// 1 with Spec "MM", 10 with "INCH": lengths are scaled by InchFactor x 10000.
// 10 before the first start-up; another Spec value keeps the value it has.
int InchFactor();

// The library's start-up: the configuration, then the language texts, then
// the keyword tables bound to them. Called once when the library is loaded.
void StartUp();

}  // namespace m32
