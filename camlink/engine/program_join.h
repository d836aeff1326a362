// The program that the macro manager joins: the block library's common-unit
// block, the chosen macros with their units numbered 1, 2, 3 ... in order,
// and the library's end block with the next number.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "camlink/engine/addin_profile.h"

namespace camlink {

// The join, part by part; `lines` holds what it gave so far.
class ProgramJoin {
 public:
  ProgramJoin(std::span<const UnitRange> stopUnits, std::string_view endCode,
              std::span<const std::string_view> stopCodes = {})
      : stopUnits_(stopUnits), stopCodes_(stopCodes), endCode_(endCode) {}

  // The template's common-unit block: "*" lines skipped, up to the first row
  // whose unit number is one of the stop units or whose code a stop code.
  void Common(const std::vector<std::string>& template_);
  // A macro file: its first separator dropped, the unit row of each unit
  // block (the second counted line after a separator) numbered on, the
  // separator that closes a unit block kept. False when the number would not
  // fit the three columns.
  bool Macro(const std::vector<std::string>& macro);
  // The template's end block: "*" and "-" lines skipped, up to the stop unit;
  // its end unit row numbered on. False as for a macro.
  bool End(const std::vector<std::string>& template_);

  std::vector<std::string> lines;

 private:
  bool Numbered(std::string line);
  std::span<const UnitRange> stopUnits_;
  std::span<const std::string_view> stopCodes_;
  std::string endCode_;
  int unit_ = 0;
};

// The whole join with the block library and the macro files (a file that
// cannot be read is passed over). Nothing when the library could not be
// called, or, after the message, when the units do not fit their numbers.
std::optional<std::vector<std::string>> JoinProgram(const std::vector<std::string>& macroPaths);

}  // namespace camlink
