// The diagnostics channel: failures that an export has no way to report.
// One per process (a shared library), so every module writes to the sink the
// caller installed.
#pragma once
#include <string_view>

#define ORV_DIAG_API __attribute__((visibility("default")))

namespace platform {
using DiagnosticSink = void (*)(const char* line, void* context);

// One line per call, for a failure: the call did not do its work (no file
// written, nothing converted, a pick cancelled). Default sink: standard
// error.
ORV_DIAG_API void Diagnostic(std::string_view line);
// A line for something the user should know of that is no failure: the
// call did its work, with a fallback (a language file that cannot be read,
// so the built-in texts are shown). To the same sink; not counted.
ORV_DIAG_API void Warning(std::string_view line);
// A line that reports no failure (what a stand-in was handed), to the same
// sink; not counted.
ORV_DIAG_API void Note(std::string_view line);
// How many failures Diagnostic has reported in this process so far: a
// caller compares the count before and after a call. Warnings and notes
// leave it as it is.
ORV_DIAG_API unsigned long FailuresReported();
// nullptr restores the default. Returns the previous sink.
ORV_DIAG_API DiagnosticSink SetDiagnosticSink(DiagnosticSink sink, void* context);
// The sink installed now (nullptr: the default); its context goes to
// `context`. For a caller that holds lines back for a while and then hands
// them on.
ORV_DIAG_API DiagnosticSink CurrentDiagnosticSink(void** context);
}  // namespace platform
