// The terminal while camhost runs in it: Ctrl+C and Ctrl+\ are camhost's
// alone, as system() leaves them to its command, so that orv lives to say
// how camhost ended; and a camhost killed by a signal it could not catch
// (kill -9) leaves its screen behind, which orv undoes. A signal that would
// end orv meanwhile (SIGHUP, SIGTERM) goes on to camhost, which gives the
// terminal back as it ends, so that none is left drawing on a terminal that
// the shell has back.
#pragma once
#include <signal.h>
#include <sys/types.h>

#include "ui/terminal/terminal_restore.h"

namespace orv {

class CamhostTerminal {
 public:
  // Saves the terminal (when standard input is one), ignores Ctrl+C and
  // Ctrl+\ and holds the signals that would end orv until it goes.
  CamhostTerminal();
  ~CamhostTerminal();
  CamhostTerminal(const CamhostTerminal&) = delete;
  CamhostTerminal& operator=(const CamhostTerminal&) = delete;

  // In the child, before exec: the signals as orv found them.
  void InChild() const;
  // In orv, once camhost runs: the signals held go on to it.
  void Started(pid_t camhost) const;
  // camhost's wait status: killed by a signal, with the terminal not as it
  // was, the terminal is given back.
  void Ended(int status) const;

 private:
  ui::terminal::SavedTerminal saved_;
  struct sigaction interrupt_{}, quit_{}, hangUp_{}, terminate_{};
};

}  // namespace orv
