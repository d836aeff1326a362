#include "editor/core/materials.h"

namespace editor {

std::vector<std::string> ParseMaterialNames(std::string_view bytes, std::size_t offset) {
  std::vector<std::string> names(kMaterialNameCount);
  std::string_view area = bytes.size() > offset ? bytes.substr(offset) : std::string_view();
  for (std::size_t i = 0; i < kMaterialNameCount; ++i) {
    std::size_t at = i * kMaterialNameSize;
    if (at >= area.size()) break;
    std::string_view name = area.substr(at, kMaterialNameSize);
    std::size_t begin = name.find_first_not_of('\0');
    if (begin == std::string_view::npos) continue;
    name.remove_prefix(begin);
    names[i] = std::string(name.substr(0, name.find('\0')));
  }
  return names;
}

}  // namespace editor
