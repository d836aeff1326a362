#include "platform/testing/diagnostic_lines.h"

namespace orvtest {

DiagnosticLines::DiagnosticLines() {
  previous_ = platform::CurrentDiagnosticSink(&context_);
  platform::SetDiagnosticSink([](const char* line, void* self) { static_cast<DiagnosticLines*>(self)->lines.push_back(line); },
                              this);
}

DiagnosticLines::~DiagnosticLines() { platform::SetDiagnosticSink(previous_, context_); }

}  // namespace orvtest
