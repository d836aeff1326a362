#include "tools/orv/command.h"

#include <cstdlib>

#include "platform/paths.h"
#include "platform/text_file.h"

namespace orv {

LoadedExport LoadExportOrFail(std::string_view windowsPath, const char* exportName) {
  std::string why;
  LoadedExport loaded;
  loaded.library = platform::Library::Load(windowsPath, &why);
  std::string host = platform::MapPath(windowsPath);
  if (!loaded.library) throw CommandError("cannot load library " + host + ": " + why);
  loaded.function = loaded.library->Export(exportName);
  if (loaded.function == nullptr) throw CommandError("export " + std::string(exportName) + " missing in " + host);
  return loaded;
}

std::string ReadInputText(const std::string& path) {
  std::optional<std::string> text = platform::ReadTextFile(path);
  if (!text) throw CommandError("cannot read input file " + path);
  return *text;
}

std::string TakeResultString(char* result) {
  if (result == nullptr) return {};
  std::string text(result);
  std::free(result);
  return text;
}

}  // namespace orv
