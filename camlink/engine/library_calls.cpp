#include "camlink/engine/library_calls.h"

#include <cstdlib>

#include "camlink/engine/addin_state.h"
#include "orv/abi.h"
#include "platform/format.h"
#include "ui/message_box.h"

namespace camlink {
namespace {

// Texts 1111 and 1112.
constexpr int kTextCannotLoad = 1111;
constexpr int kTextNoExport = 1112;

std::optional<BoundExport> Bind(const char* path, const char* name) {
  return BindExport(path, name, Text(kTextCannotLoad), Text(kTextNoExport));
}

// A string result is the callee's malloc'd copy.
std::optional<std::string> TakeString(char* result) {
  if (result == nullptr) return std::nullopt;
  std::string text(result);
  std::free(result);
  return text;
}

}  // namespace

std::optional<BoundExport> BindExport(const char* path, const char* name, const std::string& cannotLoad,
                                      const std::string& noExport) {
  BoundExport bound;
  switch (platform::LoadExport(path, name, &bound.library, &bound.function)) {
    case platform::Library::Status::Loaded:
      return bound;
    case platform::Library::Status::CannotLoad:
      ui::MessageBox(platform::FormatText(cannotLoad, {path}));
      return std::nullopt;
    case platform::Library::Status::ExportMissing:
      ui::MessageBox(platform::FormatText(noExport, {path}));
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<int> CallBlockLibrary(int mode, const char* exportName) {
  std::optional<BoundExport> bound =
      Bind(Profile().blockLibrary, exportName != nullptr ? exportName : Profile().blockExport);
  if (!bound) return std::nullopt;
  return reinterpret_cast<int (*)(int)>(bound->function)(mode);
}

std::optional<std::string> CallBlockEditor(std::string_view blockText) {
  std::optional<BoundExport> bound = Bind(Profile().blockEditor, Profile().editorExport);
  if (!bound) return std::nullopt;
  std::string argument(blockText);
  return TakeString(reinterpret_cast<char* (*)(const char*)>(bound->function)(argument.c_str()));
}

bool CallEncoder(const std::string& programText, const std::string& programName, const std::string& outputPath) {
  std::optional<BoundExport> bound = Bind(Profile().encoder, Profile().encoderExport);
  if (!bound) return false;
  reinterpret_cast<void (*)(const char*, const char*, const char*)>(bound->function)(
      programText.c_str(), programName.c_str(), outputPath.c_str());
  return true;
}

bool CallConverter(std::size_t format, const std::string& programPath) {
  if (format >= Profile().converters.size()) return true;
  const ConverterRow& row = Profile().converters[format];
  std::optional<BoundExport> bound = Bind(row.library, row.exportName);
  if (!bound) return false;
  // The converters return an empty string that nobody reads.
  TakeString(reinterpret_cast<char* (*)(const char*, const char*)>(bound->function)(programPath.c_str(),
                                                                                    State().controlName.c_str()));
  return true;
}

}  // namespace camlink
