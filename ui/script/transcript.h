// The transcript of a run: every dialog opened, message box and file dialog
// shown, one CP1252 line each. The script driver keeps one; Recorder keeps
// one for any other front end (orv --transcript).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ui/front_end.h"

namespace ui::script {

// dialog 3000 "Baustein"
std::string TranscriptLine(const Dialog& dialog);
// message "Ergebnisdatei nicht gefunden"
std::string TranscriptLine(const MessageBoxRequest& request);
// file open "C:\ORV\TPLUS\" ""
std::string TranscriptLine(const FileDialogRequest& request);
// A text in double quotes with \ " and control bytes escaped as in scripts.
std::string Quoted(std::string_view text);

// Passes everything on to another front end and records the transcript.
class Recorder : public FrontEnd {
 public:
  explicit Recorder(FrontEnd& inner) : inner_(inner) {}
  const std::vector<std::string>& Lines() const { return lines_; }
  // How the last dialog opened outside any other ended (IDOK, IDCANCEL);
  // nothing when none was shown.
  std::optional<int> OuterResult() const { return outerResult_; }

  void DialogOpened(Dialog& dialog) override;
  void Changed(Dialog& dialog, int controlId) override { inner_.Changed(dialog, controlId); }
  void DialogClosed(Dialog& dialog, int result) override;
  Input NextInput(Dialog& dialog) override { return inner_.NextInput(dialog); }
  int MessageBox(const MessageBoxRequest& request) override;
  std::optional<std::string> FileDialog(const FileDialogRequest& request) override;

 private:
  FrontEnd& inner_;
  std::vector<std::string> lines_;
  int open_ = 0;
  std::optional<int> outerResult_;
};

}  // namespace ui::script
