#include "platform/diagnostic_lines.h"

namespace platform {

DiagnosticLines::DiagnosticLines() {
  previous_ = CurrentDiagnosticSink(&context_);
  SetDiagnosticSink([](const char* line, void* self) { static_cast<DiagnosticLines*>(self)->lines.push_back(line); },
                    this);
}

DiagnosticLines::~DiagnosticLines() { SetDiagnosticSink(previous_, context_); }

}  // namespace platform
