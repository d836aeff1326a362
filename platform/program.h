// Starting a program without waiting for it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {
// The program path is mapped; the arguments are passed as they are. True when
// the program started.
bool StartProgram(std::string_view program, const std::vector<std::string>& arguments);
}  // namespace platform
