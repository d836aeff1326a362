// Whole golden programs through an encoder: each <folder>/<name>.txt,
// encoded to <name>.<ext>, gives <folder>/<name>.<ext>.hex, the program file
// as hex lines.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace encodertest {

// "header", then "record N" lines of `recordSize` bytes.
std::string ProgramFileHexLines(std::string_view file, std::size_t headerSize, std::size_t recordSize);

// A 250-byte header, a setup block, the records (their size in bytes
// 164-165) and the layout entries.
std::string LayoutFileHexLines(std::string_view file, std::size_t setupSize, std::size_t recordSize,
                               std::size_t layoutSize);

struct GoldenEncoder {
  // Encodes `text` under the name "BRONTAVELL" or the program's own to the
  // output path `out`.
  std::function<void(const std::string& text, const std::string& out)> encode;
  std::string extension;  // of the file written: "PBF"
  std::function<std::string(std::string_view file)> hexLines;
};

// The folder is relative to the source tree: "encoder/matrix_i/testdata".
void ExpectGoldenPrograms(const std::string& folder, std::initializer_list<const char*> names,
                          const GoldenEncoder& encoder);

}  // namespace encodertest
