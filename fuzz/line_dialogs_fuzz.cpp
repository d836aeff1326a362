// The line dialogs of one block editor (ORV_FUZZ_FRAME, built once per
// editor), opened through the dispatcher under the script front end.
// Input: two bytes choose the catalogue row, one the run (bit 0: choose and
// type before OK); then the data line, "\n", the title line, "\n", and the
// actions (a control, then a choice or the length of the text to type).
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include ORV_FUZZ_FRAME_HEADER
#include "editor/core/block_text.h"
#include "editor/core/dispatcher.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/dialog_state.h"
#include "ui/dialog_template.h"
#include "ui/module.h"
#include "ui/script/driver.h"

namespace {

std::string Line(std::string_view& rest) {
  std::size_t end = rest.find('\n');
  std::string line(rest.substr(0, end));
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  line.resize(editor::kTextColumns, ' ');
  return line;
}

bool IsCode(const std::string& code) {
  if (code.size() != editor::kCodeColumns) return false;
  for (unsigned char c : code)
    if (!std::isxdigit(c)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/fuzz_line_dialogs_XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  setenv("ORV_ROOT", folder, 1);
  editor::g_lang = "DEU";
  editor::StartEditorLibrary(ORV_FUZZ_FRAME());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const editor::EditorFrame& frame = editor::Frame();
  if (frame.catalogue.empty()) return 0;
  const editor::RecordEntry& entry = frame.catalogue[(data[0] << 8 | data[1]) % frame.catalogue.size()];
  if (entry.code == editor::kTitleCode) return 0;
  const bool act = (data[2] & 1) != 0;
  std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  std::string dataLine = Line(rest);
  std::string titleLine = Line(rest);

  edtest::ClearDialogState();

  ui::script::Driver driver;
  driver.Expect(entry.idd);
  if (act) {
    std::vector<const ui::ControlTemplate*> inputs;
    if (const ui::DialogTemplate* form = ui::FindTemplate(entry.idd))
      for (const ui::ControlTemplate& control : form->controls)
        if (control.kind == ui::ControlKind::Edit || control.kind == ui::ControlKind::ComboBox)
          inputs.push_back(&control);
    for (int n = 0; n < 3 && rest.size() >= 2 && !inputs.empty(); ++n) {
      const ui::ControlTemplate& control = *inputs[static_cast<unsigned char>(rest[0]) % inputs.size()];
      unsigned choice = static_cast<unsigned char>(rest[1]);
      rest.remove_prefix(2);
      if (control.kind == ui::ControlKind::ComboBox) {
        driver.Select(control.id, static_cast<int>(choice % 8));
      } else {
        std::string_view text = rest.substr(0, choice % 12);
        rest.remove_prefix(text.size());
        driver.Type(control.id, text);
      }
    }
  }
  driver.Ok();

  editor::Block block;
  block.rows.push_back(editor::MakeRow(titleLine, editor::kTitleCode));
  block.rows.push_back(editor::MakeRow(dataLine, entry.code));
  editor::EditBlockLine(block, 1);
  for (const editor::BlockRow& row : block.rows)
    if (row.isVerbatim || row.text.size() != editor::kTextColumns || !IsCode(row.code)) std::abort();
  if (frame.afterLineEdit == nullptr && block.rows[1].code != entry.code) std::abort();
  return 0;
}
