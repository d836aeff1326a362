#include "platform/diagnostic.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace platform {
namespace {
DiagnosticSink g_sink = nullptr;
void* g_context = nullptr;
std::atomic<unsigned long> g_reported{0};

void ToSink(std::string_view line) {
  std::string text(line);
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';  // one line each
  if (g_sink != nullptr) {
    g_sink(text.c_str(), g_context);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
  }
}
}  // namespace

void Diagnostic(std::string_view line) {
  ++g_reported;
  ToSink(line);
}

void Warning(std::string_view line) { ToSink(line); }

void Note(std::string_view line) { ToSink(line); }

unsigned long FailuresReported() { return g_reported; }

DiagnosticSink SetDiagnosticSink(DiagnosticSink sink, void* context) {
  DiagnosticSink previous = g_sink;
  g_sink = sink;
  g_context = context;
  return previous;
}

DiagnosticSink CurrentDiagnosticSink(void** context) {
  if (context != nullptr) *context = g_context;
  return g_sink;
}

}  // namespace platform
