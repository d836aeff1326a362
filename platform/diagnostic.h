// The diagnostics channel: failures that an export has no way to report.
// One per process (a shared library), so every module writes to the sink the
// caller installed.
#pragma once
#include <string_view>

#define ORV_DIAG_API __attribute__((visibility("default")))

namespace platform {
using DiagnosticSink = void (*)(const char* line, void* context);

// One line per call. Default sink: standard error.
ORV_DIAG_API void Diagnostic(std::string_view line);
// nullptr restores the default. Returns the previous sink.
ORV_DIAG_API DiagnosticSink SetDiagnosticSink(DiagnosticSink sink, void* context);
// The sink installed now (nullptr: the default); its context goes to
// `context`. For a caller that holds lines back for a while and then hands
// them on.
ORV_DIAG_API DiagnosticSink CurrentDiagnosticSink(void** context);
}  // namespace platform
