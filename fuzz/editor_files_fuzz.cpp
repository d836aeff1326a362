// The block editor's readers of outside input: block texts (which must come
// back byte for byte), tool data, material and machine list files.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/core/block_rows.h"
#include "editor/core/block_text.h"
#include "editor/core/machine_list.h"
#include "editor/core/materials.h"
#include "editor/core/matrix_i_frame.h"
#include "editor/core/tool_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  editor::Block block = editor::SplitBlockText(bytes);
  if (editor::JoinBlockText(block) != bytes) std::abort();
  editor::LineKinds kinds = editor::MatrixIFrame().Kinds();
  editor::RenumberLines(block, kinds);
  if (!block.rows.empty()) {
    std::size_t row = data[0] % block.rows.size();
    editor::HeadingRowFor(block, kinds, row);
    if (auto unit = editor::UnitRowOf(block, kinds, row)) {
      editor::DeleteUnitSequence(block, kinds, *unit);
      editor::RebuildFigureSection(block, kinds, *unit, &editor::MatrixIFrame().pointFigures[0]);
    }
  }
  editor::ParseToolData(bytes, editor::ToolFileLayout{}, 199);
  editor::ParseToolData(bytes, editor::ToolFileLayout{250, false, 4}, 199);
  editor::ParseMaterialNames(bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  editor::ParseMachineList(lines, 100);
  return 0;
}
