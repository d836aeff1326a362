// A block library, an editor, an encoder and a converter for the add-in's
// tests, steered and observed through files in "C:\ORV\TMP\".
//
// BauZava copies the block that the test left in "next_block" (mode 0) or
// "next_block<mode>" to the block template files "BAU.TBA", "BAU.IBA" and
// "BAU.MBA" and reports it written; without one it writes nothing. Every mode
// asked is noted in "modes".
#include <optional>
#include <string>

#include "orv/abi.h"
#include "platform/diagnostic.h"
#include "platform/files.h"

namespace {

void Note(const char* file, const std::string& text) {
  std::string path = std::string("C:\\ORV\\TMP\\") + file;
  platform::WriteFileWhole(path, platform::ReadFile(path, platform::FileKind::kHandOver).value_or("") + text);
}

}  // namespace

ORV_EXPORT int BauZava(int mode) {
  Note("modes", std::to_string(mode) + " ");
  std::string name = mode == 0 ? "next_block" : "next_block" + std::to_string(mode);
  std::optional<std::string> block = platform::ReadFile("C:\\ORV\\TMP\\" + name, platform::FileKind::kBlockText);
  if (!block) return 0;
  bool written = true;
  for (const char* file : {"C:\\ORV\\TMP\\BAU.TBA", "C:\\ORV\\TMP\\BAU.IBA", "C:\\ORV\\TMP\\BAU.MBA"})
    written = platform::WriteFileWhole(file, *block) && written;
  return written ? 1 : 0;
}

// The editor's CAM entry: returns what the test left in
// "C:\ORV\TMP\next_edit", else its input.
ORV_EXPORT char* EditTplusZava(const char* blockText) {
  std::optional<std::string> edited = platform::ReadFile("C:\\ORV\\TMP\\next_edit", platform::FileKind::kBlockText);
  return orv::NewResultString(edited ? *edited : orv::ArgumentString(blockText));
}

// The encoder notes its name and path in "encoded" and writes a program file
// of the form the CIMCO converter reads: a 250-byte header with the name at
// byte 80 and the record section (the program text) from byte 250 on.
ORV_EXPORT void BinTplusStart(const char* programText, const char* programName, const char* outputPath) {
  std::string text(orv::ArgumentString(programText)), name(orv::ArgumentString(programName));
  std::string path(orv::ArgumentString(outputPath));
  Note("encoded", name + "|" + path + "\n");
  std::string file(250, '\0');
  file.replace(80, name.size(), name);
  std::size_t length = text.size();
  for (int b = 0; b < 4; ++b) file[164 + b] = static_cast<char>((length >> (8 * b)) & 0xFF);
  // As the suite's encoders do, a file that cannot be written is reported.
  if (!platform::WriteFileWhole(path, file + text)) platform::Diagnostic("test encoder: cannot write " + path);
  // A warning that the test left in "encoder_warning" (a language file
  // that could not be read, say), which is no failure.
  if (std::optional<std::string> warning = platform::ReadFile("C:\\ORV\\TMP\\encoder_warning", platform::FileKind::kHandOver))
    platform::Warning(*warning);
}

// The MAD converter notes its arguments in "mad".
ORV_EXPORT char* MadConverterStart(const char* path, const char* control) {
  Note("mad", std::string(orv::ArgumentString(path)) + "|" + std::string(orv::ArgumentString(control)) + "\n");
  return orv::NewResultString("");
}
