// The lines said on the diagnostics channel while one object lives: for a
// caller that reports them its own way, and for the tests.
#pragma once
#include <string>
#include <vector>

#include "platform/diagnostic.h"

namespace platform {

// Installs a sink that keeps each line; the sink installed before, with its
// context, comes back when the object goes.
class DiagnosticLines {
 public:
  DiagnosticLines() {
    previous_ = CurrentDiagnosticSink(&context_);
    SetDiagnosticSink([](const char* line, void* self) { static_cast<DiagnosticLines*>(self)->lines.push_back(line); },
                      this);
  }
  ~DiagnosticLines() { SetDiagnosticSink(previous_, context_); }
  DiagnosticLines(const DiagnosticLines&) = delete;
  DiagnosticLines& operator=(const DiagnosticLines&) = delete;

  std::vector<std::string> lines;

 private:
  DiagnosticSink previous_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace platform
