#include "tools/orv/camhost_terminal.h"

#include <sys/wait.h>

namespace orv {

CamhostTerminal::CamhostTerminal() {
  saved_.Save();
  struct sigaction ignore{};
  ignore.sa_handler = SIG_IGN;
  ::sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGINT, &ignore, &interrupt_);
  ::sigaction(SIGQUIT, &ignore, &quit_);
}

CamhostTerminal::~CamhostTerminal() { InChild(); }

void CamhostTerminal::InChild() const {
  ::sigaction(SIGINT, &interrupt_, nullptr);
  ::sigaction(SIGQUIT, &quit_, nullptr);
}

void CamhostTerminal::Ended(int status) const {
  if (WIFSIGNALED(status) && saved_.Changed()) saved_.Restore();
}

}  // namespace orv
