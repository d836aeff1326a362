// orv cam [CONTROL] --model FILE.dxf: runs the launcher, or the control's
// add-in directly, inside camhost, the stand-in CAD host, on a drawing, and
// says which files of the root the run wrote, replaced or deleted.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "camlink/launcher/launcher_controls.h"
#include "platform/output_check.h"
#include "platform/paths.h"
#include "tools/orv/camhost_terminal.h"
#include "tools/orv/command.h"
#include "tools/orv/controls.h"
#include "tools/orv/root_changes.h"

namespace {

constexpr const char* kAddInFolder = "C:\\ORV\\Zava\\X7\\";
constexpr const char* kLauncher = "CamLinkLauncher";

// The launcher's controls by the names it stores, with their add-ins.
orv::Offers AddInOffers() {
  orv::Offers offers;
  for (const camlink::LauncherControl& r : camlink::LauncherControls()) offers.emplace_back(r.name, r.library);
  return offers;
}
orv::OfferRegistrar offers(50, "cam", AddInOffers);

struct Options {
  std::string control, model, picks, script, view;
  bool transcript = false;
};

// camhost lies beside orv.
std::string Camhost() {
  char self[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) throw orv::CommandError("cannot find camhost");
  self[n] = '\0';
  return platform::FolderOf(self) + "/camhost";
}

struct CamhostEnd {
  int code;
  // camhost ended with 2 of its own: it refused before calling the add-in
  // (another run holds the root, a drawing or script it cannot read), so
  // whatever changed in the root meanwhile is another process's doing.
  bool ranNothing;
};

// A camhost that a signal ended: said first, so the listing under it does
// not read as a finished run's.
CamhostEnd Killed(int signal) {
  const char* name = ::strsignal(signal);
  orv::PrintError("camhost ended by signal " + std::to_string(signal) + " (" + (name ? name : "unknown") +
                  "); the run did not finish");
  return {2, false};
}

// Runs camhost and waits for it; what it says on standard error comes after
// "orv: ". Its exit code, 2 when it cannot run or dies.
CamhostEnd RunCamhost(const std::string& camhost, std::vector<char*>& argv) {
  int said[2];
  if (::pipe(said) != 0) throw orv::CommandError("cannot run " + camhost + ": " + std::strerror(errno));
  platform::FlushStandardOutput();
  orv::CamhostTerminal terminal;
  pid_t orv = ::getpid();
  pid_t child = ::fork();
  if (child < 0) throw orv::CommandError("cannot run " + camhost + ": " + std::strerror(errno));
  if (child == 0) {
    terminal.InChild();
    // orv killed by a signal it cannot pass on (kill -9) takes camhost with
    // it, which gives the terminal back instead of drawing on it for the
    // shell.
    ::prctl(PR_SET_PDEATHSIG, SIGHUP);
    if (::getppid() != orv) ::_exit(2);
    ::dup2(said[1], STDERR_FILENO);
    ::close(said[0]);
    ::close(said[1]);
    ::execv(camhost.c_str(), argv.data());
    std::fprintf(stderr, "cannot run %s: %s\n", camhost.c_str(), std::strerror(errno));
    ::_exit(2);
  }
  terminal.Started(child);
  ::close(said[1]);
  if (FILE* lines = ::fdopen(said[0], "r")) {
    char* line = nullptr;
    std::size_t size = 0;
    for (ssize_t n; (n = ::getline(&line, &size, lines)) > 0;) {
      std::string_view text(line, static_cast<std::size_t>(n));
      if (text.back() == '\n') text.remove_suffix(1);
      orv::PrintError(text);
      std::cerr.flush();
    }
    std::free(line);
    std::fclose(lines);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  terminal.Ended(status);
  if (WIFSIGNALED(status)) return Killed(WTERMSIG(status));
  if (!WIFEXITED(status)) return {2, false};
  return {WEXITSTATUS(status), WEXITSTATUS(status) == 2};
}

void Cam(const Options& o) {
  std::string library = kLauncher;
  if (!o.control.empty()) {
    library = camlink::LauncherControls()[orv::ChooseControl("cam", o.control, AddInOffers())].library;
  }
  // A root it cannot write fails the run many steps in, at the first file.
  if (std::string why = orv::RootNotWritable(platform::RootFolder()); !why.empty()) throw orv::CommandError(why);
  std::string camhost = Camhost();
  std::vector<std::string> args{camhost, std::string(kAddInFolder) + library + ".dll", "--model", o.model};
  for (auto [option, value] : {std::pair{"--picks", &o.picks}, {"--script", &o.script}, {"--view", &o.view}})
    if (!value->empty()) args.insert(args.end(), {option, *value});
  if (o.transcript) args.push_back("--transcript");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // camhost and the libraries it loads use the root orv chose.
  std::string root = platform::RootFolder();
  ::setenv("ORV_ROOT", root.c_str(), 1);
  // The root, and the folders outside it that its machine lists name.
  auto snapshot = [&root] {
    orv::FileSnapshot files = orv::SnapshotFiles(root);
    for (const std::string& folder : orv::OutputFolders(root)) files.merge(orv::SnapshotFiles(folder, false));
    return files;
  };
  orv::FileSnapshot before = snapshot();
  CamhostEnd end = RunCamhost(camhost, argv);
  if (!end.ranNothing)
    for (const std::string& line : orv::ChangeLines(before, snapshot(), root)) orv::Print(line);
  if (end.code != 0) throw orv::CommandExit{end.code};
}

orv::CommandRegistrar registrar(50, "cam", [](CLI::App& app) {
  auto o = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand(
      "cam",
      "Run the CAM link launcher, or a control's add-in, in the stand-in CAD host on a drawing, and list the files "
      "that changed in the root (compared before and after the run: another process's changes show too)");
  cmd->add_option("control", o->control, "The control whose add-in to run directly: " + orv::OfferedNames(AddInOffers()) + " (any case)");
  cmd->add_option("--model", o->model, "The drawing, an ASCII DXF file")->required()->type_name("FILE");
  cmd->add_option("--picks", o->picks, "Answer the picks from a pick script (docs/host.md)")->type_name("FILE");
  cmd->add_option("--script", o->script, "Answer the dialogs from a script (docs/ui-script.md)")->type_name("FILE");
  cmd->add_option("--view", o->view, "The construction view: a number, or nine matrix entries")->type_name("VIEW");
  cmd->add_flag("--transcript", o->transcript, "Print the dialogs, messages and picks of the run");
  cmd->callback([o] { Cam(*o); });
});

}  // namespace
