// Reading a drawing from an ASCII DXF file (R12 and later) with dxflib.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/drawing.h"

namespace host {

struct DxfImport {
  // Nothing when the file cannot be read, holds no entity section, or its
  // inserts would do more work than its size allows.
  std::optional<Drawing> drawing;
  // "FILE: ..." lines: why there is no drawing, and what was skipped.
  std::vector<std::string> messages;
};

// `name` names the file in the messages.
DxfImport ImportDxfText(std::string_view bytes, const std::string& name);
// A system or host path.
DxfImport ImportDxfFile(const std::string& path);

}  // namespace host
