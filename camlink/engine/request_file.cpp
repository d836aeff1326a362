#include "camlink/engine/request_file.h"

#include <chrono>
#include <optional>
#include <thread>

#include "camlink/engine/addin_files.h"
#include "camlink/engine/addin_state.h"
#include "platform/text_file.h"
#include "ui/message_box.h"

namespace camlink {
namespace {

constexpr int kTextNoRequest = 1118;
constexpr int kTextResultNotWritten = 1117;
// The reader's line buffer holds 79 characters.
constexpr std::size_t kRequestLineMost = 79;

}  // namespace

std::string RequestKeyword(int unit, std::string_view plane) {
  for (const RequestRow& row : Profile().requests)
    if (row.units.Holds(unit) && InPlaneSet(row.planes, plane)) return row.keyword;
  return {};
}

bool WriteRequestFile(std::string_view keyword) { return WriteAddInFile(Profile().requestFile, keyword); }

int ReadRequestKind() {
  std::optional<std::string> text = ReadAddInText(Profile().requestFile, platform::FileKind::kHandOver);
  if (!text) {
    ui::MessageBox(Text(kTextNoRequest));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return -1;
  }
  // The first line with its line end, as a C string.
  std::string line = text->substr(0, text->find('\n') == std::string::npos ? text->size() : text->find('\n') + 1);
  line = line.substr(0, std::min(line.size(), line.find('\0')));
  if (line.size() > kRequestLineMost) line.resize(kRequestLineMost);
  for (char& c : line)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const RequestRow& row : Profile().requests)
    if (line == row.keyword) return row.kind;
  return -1;
}

int ServeRequest() {
  AddInState& state = State();
  state.resultText.clear();
  int kind = ReadRequestKind();
  for (const PickerRow& row : Profile().pickers)
    if (row.kind == kind) {
      state.pickerName = row.name != nullptr ? row.name : "";
      state.valueOrder = row.order;
      row.picker();
      state.pickerName.clear();
      state.valueOrder = nullptr;
      break;
    }
  bool written = WriteAddInFile(Profile().resultFile, state.resultText);
  if (!written) ui::MessageBox(Text(kTextResultNotWritten));
  state.resultText.clear();
  return written ? 1 : 0;
}

}  // namespace camlink
