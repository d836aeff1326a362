#include "ui/script/transcript.h"

#include "platform/printable.h"

namespace ui::script {

// The escapes a script reads back by name; every other control byte as \xHH.
std::string Quoted(std::string_view text) {
  std::string named;
  named.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '"': named += "\\\""; break;
      case '\\': named += "\\\\"; break;
      case '\n': named += "\\n"; break;
      case '\r': named += "\\r"; break;
      case '\t': named += "\\t"; break;
      default: named += c;
    }
  }
  return "\"" + platform::Printable(named) + "\"";
}

std::string TranscriptLine(const Dialog& dialog) {
  return "dialog " + std::to_string(dialog.GetIdd()) + " " + Quoted(dialog.GetWindowText());
}

std::string TranscriptLine(const MessageBoxRequest& request) { return "message " + Quoted(request.text); }

std::string TranscriptLine(const FileDialogRequest& request) {
  return std::string("file ") + (request.kind == FileDialogKind::Open ? "open " : "save ") +
         Quoted(request.initialFolder) + " " + Quoted(request.fileName);
}

void Recorder::DialogOpened(Dialog& dialog) {
  lines_.push_back(TranscriptLine(dialog));
  ++open_;
  inner_.DialogOpened(dialog);
}

void Recorder::DialogClosed(Dialog& dialog, int result) {
  if (--open_ == 0) outerResult_ = result;
  inner_.DialogClosed(dialog, result);
}

int Recorder::MessageBox(const MessageBoxRequest& request) {
  lines_.push_back(TranscriptLine(request));
  return inner_.MessageBox(request);
}

std::optional<std::string> Recorder::FileDialog(const FileDialogRequest& request) {
  lines_.push_back(TranscriptLine(request));
  return inner_.FileDialog(request);
}

}  // namespace ui::script
