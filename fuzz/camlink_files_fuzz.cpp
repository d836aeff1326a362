// The CAM add-ins' readers of outside files: the result file and its merge
// into each profile's rows, block template and macro lines, the milling
// options file and the machine list. Input: a selector byte, then the block
// text and the file's text, cut at the first form feed.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/block_lines.h"
#include "camlink/engine/dlg_datei_schreiben.h"
#include "camlink/engine/result_file.h"
#include "camlink/engine/result_merge.h"
#include "camlink/matrix_i/matrix_i_profile.h"
#include "camlink/milling/milling_profile.h"
#include "camlink/milling/options_file.h"
#include "camlink/smart_t/smart_t_profile.h"
#include "camlink/t_plus/t_plus_profile.h"
#include "ui/script/driver.h"

namespace {

std::string g_root;

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Starts a call of the profile only when it changes: the start reads texts.
void Use(int profile) {
  static int current = -1;
  if (profile == current) return;
  current = profile;
  camlink::State() = camlink::AddInState();
  switch (profile) {
    case 0: camlink::StartCall(camlink::TPlusProfile()); break;
    case 1: camlink::StartCall(camlink::MatrixIProfile()); break;
    case 2: camlink::StartCall(camlink::SmartTProfile()); break;
    case 3: camlink::StartMillingCall(camlink::MatrixMProfile()); break;
    default: camlink::StartMillingCall(camlink::MPlusProfile()); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/fuzz_camlink_XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  g_root = folder;
  setenv("ORV_ROOT", folder, 1);
  for (const char* sub : {"TMP", "Tplus", "Matrix_I", "Smart_T", "Matrix_M", "Mplus"})
    std::filesystem::create_directories(g_root + "/" + sub);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int selector = data[0];
  const int unitByte = data[1];
  std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::size_t cut = bytes.find('\f');
  std::string_view blockText = cut == std::string_view::npos ? std::string_view() : bytes.substr(0, cut);
  std::string_view fileText = cut == std::string_view::npos ? bytes : bytes.substr(cut + 1);
  std::vector<std::string> lines = Lines(fileText);

  switch (selector % 4) {
    case 0: {  // the result file and its merge
      for (const std::string& line : lines) {
        if (line.find('[') != std::string::npos) camlink::ReadKeywordLine(line);
        camlink::CutValues(line);
      }
      Use((selector / 4) % 5);
      static const char* const kPlanes[] = {"", "XC", "ZY", "ZC", "XY", "PLA", "AUS", "Y"};
      std::string_view plane = kPlanes[(selector / 20) % 8];
      int unit = unitByte;
      std::vector<camlink::Row> listed = camlink::SplitRows(blockText);
      // The milling merge asks the block library for the index unit; the
      // message that it is missing is answered, not printed.
      ui::script::Driver driver;
      camlink::MergeResult(listed, blockText, lines, unit, plane, (selector & 0x80) != 0);
      camlink::ShapeCode(unit, plane);
      break;
    }
    case 1: {  // block template and macro lines
      std::vector<camlink::Row> rows = camlink::SplitRows(fileText);
      for (const std::string& line : lines) camlink::UnitNumber(camlink::SplitLine(line).code);
      camlink::JoinRows(rows);
      break;
    }
    case 2: {  // "C:\ORV\Fraesen.opt"
      int values[3] = {0, 0, 0};
      camlink::ScanWholeNumbers(fileText, values, 3);
      Use(3 + (selector / 4) % 2);
      std::ofstream(g_root + "/Fraesen.opt", std::ios::binary) << fileText;
      // A file with a NUL byte is refused with a message: answered, not printed.
      ui::script::Driver driver;
      camlink::ReadMillingOptions();
      camlink::AsksZeroPoint();
      break;
    }
    default: {  // the machine list "chook.*"
      std::vector<std::string> shown;
      camlink::ReadMachineList(lines, &shown);
      break;
    }
  }
  return 0;
}
