// camhost: the stand-in CAD host program. Loads a drawing, then an add-in
// (or the launcher) by its path, and calls its m_version(1600) and m_main(0)
// the way the CAD system does; the add-in's picks are answered from a pick
// script or in the terminal, its dialogs from a UI script or in the terminal.
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <optional>

#include "host/dxf_import.h"
#include "host/messages.h"
#include "host/script_picks.h"
#include "host/session.h"
#include "host/terminal_picks.h"
#include "platform/cam_run_lock.h"
#include "platform/cp1252.h"
#include "platform/diagnostic.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/output_check.h"
#include "platform/printable.h"
#include "platform/text_file.h"
#include "ui/script/driver.h"
#include "ui/script/transcript.h"
#include "ui/terminal/terminal_check.h"

namespace {

struct Options {
  std::string addIn, model, picks, script, view;
  bool transcript = false;
};

// The run's transcript: the dialog layer's lines and the host's, in the
// order they happened. Printed once, also when the add-in ends the process.
struct Transcript {
  std::function<std::size_t()> uiCount;
  std::function<const std::vector<std::string>&()> uiLines;
  std::vector<std::pair<std::size_t, std::string>> host;  // ui lines before it, the line
  bool print = false, printed = false;

  void Note(const std::string& line) { host.emplace_back(uiCount ? uiCount() : 0, line); }
  void Print() {
    if (!print || printed) return;
    printed = true;
    static const std::vector<std::string> none;
    const std::vector<std::string>& ui = uiLines ? uiLines() : none;
    std::size_t u = 0;
    for (const auto& [before, line] : host) {
      for (; u < before && u < ui.size(); ++u) std::cout << platform::PrintableUtf8(ui[u]) << "\n";
      std::cout << platform::PrintableUtf8(line) << "\n";
    }
    for (; u < ui.size(); ++u) std::cout << platform::PrintableUtf8(ui[u]) << "\n";
    platform::FlushStandardOutput();
  }
};
Transcript g_transcript;

int Fail(const std::string& text) {
  std::cerr << "camhost: " << platform::PrintableUtf8(text) << "\n";
  return 2;
}

// A help text or transcript lost on a full device is no success.
int Checked(int code) {
  if (std::string unwritten = platform::UnwrittenOutput(); !unwritten.empty()) return Fail(unwritten);
  return code;
}

void PrintReport(const std::string& file, const std::string& report) {
  for (const std::string& line : platform::SplitTextLines(report))
    if (!line.empty()) std::cerr << "camhost: " << platform::Printable(file) << ": " << platform::PrintableUtf8(line) << "\n";
}

// What answers the add-in's picks and dialogs: a script or the terminal.
struct Answers {
  host::ScriptPicks scriptPicks;
  std::unique_ptr<host::PickSource> terminalPicks;
  std::unique_ptr<ui::script::Driver> driver;
  std::unique_ptr<ui::FrontEnd> terminal;
  std::unique_ptr<ui::script::Recorder> recorder;
  std::optional<ui::ScopedFrontEnd> installed;
};

// The drawing and its construction view. A value: the exit code to stop with.
std::optional<int> LoadDrawing(const Options& o, host::Session& session) {
  if (!o.model.empty()) {
    host::DxfImport drawing;
    try {
      drawing = host::ImportDxfFile(o.model);
    } catch (const std::bad_alloc&) {
      // Beyond what the import bounds: the memory the process may have.
      return Fail(o.model + ": too large to read; nothing read");
    }
    for (const std::string& m : drawing.messages) std::cerr << "camhost: " << platform::Printable(m) << "\n";
    if (!drawing.drawing) return 2;
    session.SetDrawing(std::move(*drawing.drawing));
  }
  if (!o.view.empty()) {
    std::string why;
    std::optional<short> view = host::ParseView(session.drawing().views, o.view, &why);
    if (!view) return Fail("--view: " + why);
    session.SetConstructionView(*view);
  }
  return std::nullopt;
}

// Picks and dialogs from their scripts, or else from the terminal. A value:
// the exit code to stop with.
std::optional<int> SetUpAnswers(const Options& o, host::Session& session, Answers& a) {
  bool interactive = ::isatty(STDIN_FILENO);
  // The terminal answers what no script does: it must be one that can show
  // them.
  std::string why;
  if (interactive && (o.picks.empty() || o.script.empty()) && !ui::terminal::TerminalUsable(&why))
    return Fail("terminal: " + why + "; cannot show dialogs or picks");
  if (!o.picks.empty()) {
    std::optional<std::string> text = platform::ReadFile(o.picks, platform::FileKind::kScript, &why);
    if (!text) return Fail("cannot read pick script " + o.picks + ": " + why);
    if (!a.scriptPicks.Load(*text)) {
      for (const std::string& e : a.scriptPicks.Errors()) PrintReport(o.picks, e);
      return 2;
    }
    session.SetPickSource(&a.scriptPicks);
  } else if (interactive) {
    a.terminalPicks = host::CreateTerminalPicks(session);
    session.SetPickSource(a.terminalPicks.get());
  }

  if (!o.script.empty()) {
    std::optional<std::string> text = platform::ReadFile(o.script, platform::FileKind::kScript, &why);
    if (!text) return Fail("cannot read script " + o.script + ": " + why);
    a.driver = std::make_unique<ui::script::Driver>();
    if (!a.driver->Load(*text)) {
      for (const std::string& e : a.driver->Errors()) PrintReport(o.script, e);
      return 2;
    }
    g_transcript.uiCount = [d = a.driver.get()] { return d->Transcript().size(); };
    g_transcript.uiLines = [d = a.driver.get()]() -> const std::vector<std::string>& { return d->Transcript(); };
  } else if (interactive) {
    a.terminal = ui::terminal::CreateFrontEnd();
    a.recorder = std::make_unique<ui::script::Recorder>(*a.terminal);
    a.installed.emplace(a.recorder.get());
    g_transcript.uiCount = [r = a.recorder.get()] { return r->Lines().size(); };
    g_transcript.uiLines = [r = a.recorder.get()]() -> const std::vector<std::string>& { return r->Lines(); };
  } else {
    return Fail("no terminal and no --script: cannot show dialogs");
  }
  return std::nullopt;
}

// Loads the add-in and calls m_version and m_main as the CAD system does.
// Empty when it could not be called (said on standard error); else whether a
// library reported a failure during the call.
std::optional<bool> CallAddIn(const std::string& path) {
  std::string why;
  std::unique_ptr<platform::Library> addIn = platform::Library::Load(path, &why);
  if (!addIn) {
    Fail("cannot load " + path + ": " + why);
    return std::nullopt;
  }
  auto version = addIn->ExportAs<m_version_fn>("m_version");
  auto main = addIn->ExportAs<m_main_fn>("m_main");
  if (!version || !main) {
    Fail(path + " does not export " + (version ? "m_main" : "m_version"));
    return std::nullopt;
  }

  // An add-in may end the process (a library it needs is missing): the
  // transcript still comes out.
  std::atexit([] { g_transcript.Print(); });
  g_transcript.Note("m_version(1600) = " + std::to_string(version(1600)));
  unsigned long failuresBefore = platform::FailuresReported();
  int result = main(0);
  // A failure that a library could report only on the diagnostics channel
  // (a file it could not write, a pick cancelled for want of a pick source)
  // is the run's failure too.
  bool failed = platform::FailuresReported() != failuresBefore;
  char text[32];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
  g_transcript.Note(std::string("m_main(0) = ") + text);
  addIn.reset();
  g_transcript.Print();
  return failed;
}

// The exit code: 1 when a library failed or a script was not used up.
int Report(const Options& o, const Answers& a, bool failed) {
  int code = failed ? 1 : 0;
  if (a.driver && !a.driver->Finished()) {
    PrintReport(o.script, a.driver->Report());
    code = 1;
  }
  if (!o.picks.empty() && !a.scriptPicks.Finished()) {
    PrintReport(o.picks, a.scriptPicks.Report());
    code = 1;
  }
  return code;
}

int Run(const Options& o) {
  host::Session& session = host::Session::Current();
  if (std::optional<int> stop = LoadDrawing(o, session)) return *stop;
  g_transcript.print = o.transcript;
  session.SetTranscript([](const std::string& line) { g_transcript.Note(line); });
  Answers answers;
  if (std::optional<int> stop = SetUpAnswers(o, session, answers)) return *stop;

  // Held from before m_main to after its return: the add-in and the
  // launcher take it again on this thread and share it.
  platform::CamRunLock run(platform::CamRunLock::Folder::kMade);
  if (run.Refused()) return Fail(run.Why());
  std::optional<bool> failed = CallAddIn(o.addIn);
  if (!failed) return 2;

  int code = Report(o, answers, *failed);
  session.SetPickSource(nullptr);
  session.SetTranscript(nullptr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // The libraries' lines are CP1252 text, printed as every line camhost prints.
  platform::SetDiagnosticSink([](const char* line, void*) { std::cerr << platform::PrintableUtf8(line) << std::endl; },
                              nullptr);
  CLI::App app{"camhost - the stand-in CAD host: runs an add-in on a DXF drawing"};
  Options o;
  app.add_option("addin", o.addIn, "The add-in or the launcher, by its path (\"C:\\ORV\\Zava\\X7\\...dll\" or a host path)")
      ->required();
  app.add_option("--model", o.model, "The drawing, an ASCII DXF file")->type_name("FILE");
  app.add_option("--picks", o.picks, "Answer the picks from a pick script (docs/host.md)")->type_name("FILE");
  app.add_option("--script", o.script, "Answer the dialogs from a script (docs/ui-script.md)")->type_name("FILE");
  app.add_option("--view", o.view, "The construction view: a number, or nine matrix entries row by row")
      ->type_name("VIEW");
  app.add_flag("--transcript", o.transcript, "Print the dialogs, messages and picks of the run");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return Checked(app.exit(e));
  } catch (const CLI::ParseError& e) {
    return Fail(e.what());
  }
  int code = 0;
  try {
    code = Run(o);
  } catch (const std::bad_alloc&) {
    // A drawing within the import's bounds may still ask more of the picks
    // and chains than the process may have.
    return Fail("out of memory; the run was abandoned");
  }
  return Checked(code);
}
