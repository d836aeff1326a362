// The program encoders of T Plus, Smart T, Matrix M and M Plus: the program
// file at the output path, as the converters read it: a 250-byte header with
// the program name (bytes 80 to 111, cut to them) and the offset and length
// of the program data (bytes 160 to 167), then the program text.
#include <cstdint>
#include <string>

#include "orv/abi.h"
#include "platform/diagnostic.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kHeaderSize = 250, kNameAt = 80, kNameSize = 32;

void PutNumber(std::string& file, std::size_t at, std::uint32_t value) {
  for (int b = 0; b < 4; ++b) file[at + static_cast<std::size_t>(b)] = static_cast<char>((value >> (8 * b)) & 0xFF);
}

}  // namespace

ORV_EXPORT void STANDIN_ENCODE_EXPORT(const char* programText, const char* programName, const char* outputPath) {
  std::string text(orv::ArgumentString(programText)), name(orv::ArgumentString(programName));
  std::string path(orv::ArgumentString(outputPath));
  std::string file(kHeaderSize, '\0');
  file[32] = 0x21;
  file[44] = 0x01;
  file[136] = 0x01;
  file.replace(kNameAt, std::min(name.size(), kNameSize), name.substr(0, kNameSize));
  PutNumber(file, 160, 0);
  PutNumber(file, 164, static_cast<std::uint32_t>(text.size()));
  file += text;
  if (path.empty() || !platform::WriteFileWhole(path, file))
    platform::Diagnostic("encoder: cannot write the program file " + path);
}
