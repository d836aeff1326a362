// The stand-alone editor programs ProgEditorI, ProgEditorM and ProgEditorT:
// each start adds a line with the arguments it was given, as given, to
// "C:\ORV\TMP\<program>.log", and the program ends.
#include <string>

#include "platform/diagnostic.h"
#include "platform/text_file.h"

int main(int argc, char** argv) {
  const std::string log = std::string("C:\\ORV\\TMP\\") + STANDIN_PROGRAM + ".log";
  std::string line;
  for (int i = 1; i < argc; ++i) line += (i > 1 ? " " : "") + std::string(argv[i]);
  std::string text = platform::ReadTextFile(log, platform::FileKind::kHandOver).value_or("") + line + "\n";
  if (!platform::WriteTextFile(log, text)) {
    platform::Diagnostic(std::string(STANDIN_PROGRAM) + ": cannot write " + log);
    return 1;
  }
  return 0;
}
