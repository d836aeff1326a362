// orv cam [CONTROL] --model FILE.dxf: runs the launcher, or the control's
// add-in directly, inside camhost, the stand-in CAD host, on a drawing.
#include <unistd.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "camlink/launcher/launcher_controls.h"
#include "platform/paths.h"
#include "tools/orv/command.h"

namespace {

constexpr const char* kAddInFolder = "C:\\ORV\\Zava\\X7\\";
constexpr const char* kLauncher = "CamLinkLauncher";

struct Options {
  std::string control, model, picks, script, view;
  bool transcript = false;
};

bool SameName(const std::string& a, const char* b) {
  return a.size() == std::strlen(b) && ::strncasecmp(a.c_str(), b, a.size()) == 0;
}

// camhost lies beside orv.
std::string Camhost() {
  char self[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) throw orv::CommandError("cannot find camhost");
  self[n] = '\0';
  return platform::FolderOf(self) + "/camhost";
}

void Cam(const Options& o) {
  std::string library = kLauncher;
  if (!o.control.empty()) {
    const camlink::LauncherControl* row = nullptr;
    for (const camlink::LauncherControl& r : camlink::LauncherControls())
      if (SameName(o.control, r.name)) row = &r;
    if (!row) throw orv::CommandError("unknown control " + o.control);
    library = row->library;
  }
  std::string camhost = Camhost();
  std::vector<std::string> args{camhost, std::string(kAddInFolder) + library + ".dll", "--model", o.model};
  for (auto [option, value] : {std::pair{"--picks", &o.picks}, {"--script", &o.script}, {"--view", &o.view}})
    if (!value->empty()) args.insert(args.end(), {option, *value});
  if (o.transcript) args.push_back("--transcript");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(camhost.c_str(), argv.data());
  throw orv::CommandError("cannot run " + camhost + ": " + std::strerror(errno));
}

orv::CommandRegistrar registrar(50, "cam", [](CLI::App& app) {
  auto o = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand(
      "cam", "Run the CAM link launcher, or a control's add-in, in the stand-in CAD host on a drawing");
  cmd->add_option("control", o->control, "The control's add-in to run directly (Tplus, Matrix_I, ...)");
  cmd->add_option("--model", o->model, "The drawing, an ASCII DXF file")->required()->type_name("FILE");
  cmd->add_option("--picks", o->picks, "Answer the picks from a pick script (docs/host.md)")->type_name("FILE");
  cmd->add_option("--script", o->script, "Answer the dialogs from a script (docs/ui-script.md)")->type_name("FILE");
  cmd->add_option("--view", o->view, "The construction view: a number, or nine matrix entries")->type_name("VIEW");
  cmd->add_flag("--transcript", o->transcript, "Print the dialogs, messages and picks of the run");
  cmd->callback([o] { Cam(*o); });
});

}  // namespace
