#include "camlink/engine/library_calls.h"

#include <memory>

#include "camlink/engine/addin_state.h"
#include "orv/abi.h"
#include "platform/format.h"
#include "platform/library.h"
#include "ui/message_box.h"

namespace camlink {
namespace {

// Texts 1111 and 1112.
constexpr int kTextCannotLoad = 1111;
constexpr int kTextNoExport = 1112;

struct Bound {
  std::unique_ptr<platform::Library> library;
  void* function = nullptr;
};

std::optional<Bound> Bind(const char* path, const char* name) {
  Bound bound;
  switch (platform::LoadExport(path, name, &bound.library, &bound.function)) {
    case platform::Library::Status::Loaded:
      return bound;
    case platform::Library::Status::CannotLoad:
      ui::MessageBox(platform::FormatText(Text(kTextCannotLoad), {path}));
      return std::nullopt;
    case platform::Library::Status::ExportMissing:
      ui::MessageBox(platform::FormatText(Text(kTextNoExport), {path}));
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> CallBlockLibrary(int mode) {
  std::optional<Bound> bound = Bind(Profile().blockLibrary, Profile().blockExport);
  if (!bound) return std::nullopt;
  return reinterpret_cast<int (*)(int)>(bound->function)(mode);
}

std::optional<std::string> CallBlockEditor(std::string_view blockText) {
  std::optional<Bound> bound = Bind(Profile().blockEditor, Profile().editorExport);
  if (!bound) return std::nullopt;
  std::string argument(blockText);
  char* result = reinterpret_cast<char* (*)(const char*)>(bound->function)(argument.c_str());
  if (result == nullptr) return std::nullopt;
  std::string text(result);
  std::free(result);
  return text;
}

}  // namespace camlink
