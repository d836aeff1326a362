// The cutting-condition file's material names: 16 names of 8 bytes at offset
// 1452 (another control's file names its own offset). A name runs from its first non-zero byte to the next zero byte.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr std::size_t kMaterialNamesOffset = 1452;
inline constexpr std::size_t kMaterialNameCount = 16;
inline constexpr std::size_t kMaterialNameSize = 8;

// The names offered when there is no material file.
inline constexpr std::string_view kDefaultMaterials[] = {"GG25",    "GGG45",   "C45",  "15CrMo5",
                                                         "X22Cr17", "AlMg2.5", "ST50", "G-ALMG5"};

// Always 16 names; those missing from a short file are empty.
std::vector<std::string> ParseMaterialNames(std::string_view bytes, std::size_t offset = kMaterialNamesOffset);

}  // namespace editor
