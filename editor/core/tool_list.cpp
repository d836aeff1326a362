// Filling the tool list and the material list from their files.
#include "editor/core/editor_state.h"
#include "editor/core/materials.h"
#include "platform/diagnostic.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace editor {

void ReloadToolList() {
  const EditorFrame& frame = Frame();
  g_toolList.clear();
  if (!platform::Exists(frame.toolDataFile)) {
    g_toolList = DefaultToolKindsFor(frame.defaultToolKinds, frame.fallbackToolKinds, g_unitToolKey);
    return;
  }
  std::string why;
  std::optional<std::string> bytes = platform::ReadFile(frame.toolDataFile, platform::FileKind::kMachineData, &why);
  std::string where = platform::MapPath(frame.toolDataFile);
  if (!bytes) {
    platform::Warning("cannot read the tool data file " + where + ": " + why);
    return;
  }
  ToolDataResult result = ParseToolData(*bytes, frame.toolFileLayout, frame.toolListLimit);
  if (result.truncated) platform::Warning("tool data file " + where + " ends inside its header blocks; no tools read");
  if (result.full)
    platform::Warning("tool data file " + where + " holds more than " + std::to_string(frame.toolListLimit) +
                      " tools; the rest are not listed");
  g_toolList = std::move(result.entries);
}

void LoadMaterialList() {
  const EditorFrame& frame = Frame();
  // The file tested is the file read; one that cannot be read counts as missing.
  std::optional<std::string> bytes;
  if (platform::Exists(frame.materialFile)) {
    std::string why;
    bytes = platform::ReadFile(frame.materialFile, platform::FileKind::kMachineData, &why);
    if (!bytes) platform::Warning("cannot read the material file " + platform::MapPath(frame.materialFile) + ": " + why);
  }
  if (!bytes) {
    g_materialList.assign(frame.defaultMaterials.begin(), frame.defaultMaterials.end());
    return;
  }
  g_materialList = ParseMaterialNames(*bytes, frame.materialNamesOffset);
}

}  // namespace editor
