// Filling texts (possibly from a language file) without printf: "%s" tokens
// take the arguments in order; every other "%" stands as it is.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {
// Missing arguments leave their "%s" empty.
std::string FormatText(std::string_view text, std::initializer_list<std::string_view> args);
}  // namespace platform
