#include "ui/script/transcript.h"

#include <cstdio>

namespace ui::script {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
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
