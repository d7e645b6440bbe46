#include "snackroll/StopSignal.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t received = 0;

void Note(int /*signal*/) { received = 1; }

}  // namespace

void StopSignal::Install() {
  std::signal(SIGINT, Note);
  std::signal(SIGTERM, Note);
  // A closed terminal ends the session as a quit does, not as a kill that loses the run.
  std::signal(SIGHUP, Note);
}

bool StopSignal::Received() { return received != 0; }

}  // namespace app
