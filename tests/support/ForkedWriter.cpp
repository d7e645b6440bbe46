/*
 * Forks a child joined to the parent by a pipe, and later kills and reaps it.
 */
#include "support/ForkedWriter.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

ForkedWriter ForkedWriter::Start(const std::function<void(int reportPipe)>& work) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return {};
  }
  if (child == 0) {
    close(ends[0]);
    work(ends[1]);
    _exit(5);  // work that returns has broken its contract
  }
  // With the parent's write end closed, reading reports can hit end of file once the child is
  // dead.
  close(ends[1]);
  return {child, ends[0]};
}

bool ForkedWriter::KillAndReap() {
  kill(pid, SIGKILL);
  close(reports);
  int status = 0;
  const bool reaped = waitpid(pid, &status, 0) == pid;
  // A child that ended by itself, say through _exit(5), gives false.
  return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testing_support
