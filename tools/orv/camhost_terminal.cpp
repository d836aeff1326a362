#include "tools/orv/camhost_terminal.h"

#include <sys/wait.h>

namespace orv {
namespace {

volatile sig_atomic_t g_camhost = 0, g_held = 0;

void PassOn(int sig) {
  g_held = sig;
  if (g_camhost > 0) ::kill(g_camhost, sig);
}

}  // namespace

CamhostTerminal::CamhostTerminal() {
  saved_.Save();
  struct sigaction ignore{};
  ignore.sa_handler = SIG_IGN;
  ::sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGINT, &ignore, &interrupt_);
  ::sigaction(SIGQUIT, &ignore, &quit_);
  g_camhost = 0;
  g_held = 0;
  // Restarted: camhost's lines are still read while it ends. (One that orv
  // ignored, camhost ignores too: InChild.)
  struct sigaction passOn{};
  passOn.sa_handler = &PassOn;
  passOn.sa_flags = SA_RESTART;
  ::sigemptyset(&passOn.sa_mask);
  ::sigaction(SIGHUP, &passOn, &hangUp_);
  ::sigaction(SIGTERM, &passOn, &terminate_);
}

CamhostTerminal::~CamhostTerminal() { InChild(); }

void CamhostTerminal::InChild() const {
  g_camhost = 0;
  ::sigaction(SIGINT, &interrupt_, nullptr);
  ::sigaction(SIGQUIT, &quit_, nullptr);
  ::sigaction(SIGHUP, &hangUp_, nullptr);
  ::sigaction(SIGTERM, &terminate_, nullptr);
}

void CamhostTerminal::Started(pid_t camhost) const {
  g_camhost = camhost;
  // One that came before camhost was there.
  if (int held = g_held; held != 0) ::kill(camhost, held);
}

void CamhostTerminal::Ended(int status) const {
  // Reaped: its number may be another process's now.
  g_camhost = 0;
  if (WIFSIGNALED(status) && saved_.Changed()) saved_.Restore();
}

}  // namespace orv
