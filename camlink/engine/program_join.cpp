#include "camlink/engine/program_join.h"

#include <string>

#include "camlink/engine/addin_files.h"
#include "camlink/engine/addin_state.h"
#include "camlink/engine/block_lines.h"
#include "camlink/engine/library_calls.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "ui/message_box.h"

namespace camlink {
namespace {

// Unit numbers stand in the first three columns.
constexpr int kMostUnits = 999;

}  // namespace

void ProgramJoin::Common(const std::vector<std::string>& template_) {
  for (const std::string& line : template_) {
    if (!line.empty() && line[0] == '*') continue;
    if (StopsTemplate(stopUnits_, stopCodes_, SplitLine(line).code)) break;
    lines.push_back(line);
  }
}

bool ProgramJoin::Numbered(std::string line) {
  if (unit_ >= kMostUnits) return false;
  std::string number = std::to_string(++unit_);
  number.resize(3, ' ');
  line.replace(0, std::min<std::size_t>(3, line.size()), number);
  lines.push_back(std::move(line));
  return true;
}

bool ProgramJoin::Macro(const std::vector<std::string>& macro) {
  int counted = 0;
  for (const std::string& line : macro) {
    std::string_view head = std::string_view(line).substr(0, 4);
    if (head == "----") {
      if (counted >= 2) {
        lines.push_back(line);
        counted = 0;
      }
      continue;
    }
    if (head == kTitleCode || (!line.empty() && line[0] == '*')) continue;
    if (++counted == 2) {
      if (!Numbered(line)) return false;
    } else {
      lines.push_back(line);
    }
  }
  return true;
}

bool ProgramJoin::End(const std::vector<std::string>& template_) {
  for (const std::string& line : template_) {
    if (!line.empty() && (line[0] == '*' || line[0] == '-')) continue;
    if (StopsTemplate(stopUnits_, stopCodes_, SplitLine(line).code)) break;
    if (SplitLine(line).code == endCode_) {
      if (!Numbered(line)) return false;
    } else {
      lines.push_back(line);
    }
  }
  return true;
}

std::optional<std::vector<std::string>> JoinProgram(const std::vector<std::string>& macroPaths) {
  const AddInProfile& profile = Profile();
  ProgramJoin join(profile.templateStopUnits, profile.endUnitCode, profile.templateStopCodes);
  // The template file as the library left it after a call that wrote it.
  auto templateLines = [&](int mode) -> std::optional<std::vector<std::string>> {
    std::optional<int> written = CallBlockLibrary(mode);
    if (!written) return std::nullopt;
    if (*written == 0) return std::vector<std::string>();
    // A template that is there but cannot be used ends the join.
    if (!platform::Exists(profile.blockTemplateFile)) return std::vector<std::string>();
    return ReadAddInLines(profile.blockTemplateFile, platform::FileKind::kBlockText);
  };
  std::optional<std::vector<std::string>> common = templateLines(profile.commonBlockMode);
  if (!common) return std::nullopt;
  join.Common(*common);
  bool fits = true;
  for (const std::string& path : macroPaths) {
    // A macro that is there but cannot be used ends the join: a program
    // without it would be written as if it were whole.
    if (!platform::Exists(path)) continue;
    std::optional<std::vector<std::string>> macro = ReadAddInLines(path, platform::FileKind::kBlockText);
    if (!macro) return std::nullopt;
    if (!(fits = join.Macro(*macro))) break;
  }
  if (fits) {
    std::optional<std::vector<std::string>> end = templateLines(profile.endBlockMode);
    if (!end) return std::nullopt;
    fits = join.End(*end);
  }
  if (!fits) {
    ui::MessageBox(Text(kTextTooManyUnits));
    return std::nullopt;
  }
  return std::move(join.lines);
}

}  // namespace camlink
