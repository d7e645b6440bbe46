#pragma once
#include <sys/types.h>

#include <functional>

namespace testing_support {

// A child process that writes to a store until it is killed, and the read end of a pipe on which
// it reports what it has done. The child never returns: `work` must end in _exit, or run forever.
// Fork before any thread starts: the child gets only the forking thread.
struct ForkedWriter {
  pid_t pid = -1;  // -1 when the fork or the pipe failed
  int reports = -1;

  static ForkedWriter Start(const std::function<void(int reportPipe)>& work);
  // SIGKILL (if not sent yet), reap, and close the pipe; true when the child died of SIGKILL.
  bool KillAndReap();
};

}  // namespace testing_support
