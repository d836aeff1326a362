// The MZK file of each of the five controls, built from a program file's path
// and bytes, and the table of the controls.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "converter/program_file.h"

namespace converter {

// Each returns the whole MZK file in its on-disk form; nothing is kept from
// one call to the next.
std::string ConvertMplusToMzk(std::string_view programPath, std::string_view file);
std::string ConvertM32ToMzk(std::string_view programPath, std::string_view file);
std::string ConvertTplusToMzk(std::string_view programPath, std::string_view file);
std::string ConvertT32ToMzk(std::string_view programPath, std::string_view file);
std::string ConvertT2ToMzk(std::string_view programPath, std::string_view file);

struct CimcoControl {
  std::string_view name;       // as the callers pass it, "Mplus"
  std::string_view extension;  // of its program files, ".MPM"
  std::string (*convert)(std::string_view programPath, std::string_view file);
  HeaderUse header;  // what must agree with the file before it is converted
};

// The five controls.
std::span<const CimcoControl> CimcoControls();
// The control of that exact name (case counts), or nullptr.
const CimcoControl* FindCimcoControl(std::string_view name);
// True when the last four characters of the path, in upper case, are the
// control's extension.
bool HasProgramExtension(std::string_view programPath, const CimcoControl& control);

}  // namespace converter
