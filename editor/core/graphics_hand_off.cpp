#include "editor/core/graphics_hand_off.h"

#include <algorithm>

#include "editor/core/editor_state.h"
#include "platform/format.h"
#include "platform/library.h"
#include "ui/message_box.h"

namespace editor {

std::string GraphicsText(const Block& block, std::span<const std::string_view> codes) {
  std::string text;
  for (const BlockRow& row : block.rows) {
    if (row.isVerbatim || std::find(codes.begin(), codes.end(), row.code) == codes.end()) continue;
    text += row.text;
    text += row.code;
    text += '\n';
  }
  return text;
}

bool ShowGraphics(const std::string& first, const std::string& second) {
  const EditorFrame& frame = Frame();
  std::string exportName(frame.graphicsExport);
  std::unique_ptr<platform::Library> library;
  void* function = nullptr;
  platform::Library::Status status =
      platform::LoadExport(frame.graphicsLibrary, exportName.c_str(), &library, &function);
  if (status == platform::Library::Status::Loaded) {
    // The library takes the texts by value; ours stay ours.
    using Start = void (*)(const char*, const char*);
    reinterpret_cast<Start>(function)(first.c_str(), second.c_str());
    return true;
  }
  int message = status == platform::Library::Status::CannotLoad ? frame.textIds.graphicsCannotLoad
                                                                 : frame.textIds.graphicsNoExport;
  ui::MessageBox(platform::FormatText(Text(message), {frame.graphicsLibrary}), frame.applicationName,
                 ui::MB_OK);
  return false;
}

}  // namespace editor
