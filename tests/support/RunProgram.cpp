/*
 * Runs the game binary as a child process and collects its exit status and both output streams.
 * The streams go to files, not pipes, so a child that prints a lot cannot block on a full pipe
 * while the parent waits.
 */
#include "support/RunProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace testing_support {
// A file that cannot be opened reads as empty text.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

ProgramResult RunSnackroll(const std::vector<std::string>& arguments) {
  TempDir outputs;
  const std::string outPath = (outputs / "out").string();
  const std::string errPath = (outputs / "err").string();
  std::vector<std::string> argv{SNACKROLL_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    std::vector<char*> raw;
    for (auto& word : argv) raw.push_back(word.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    // Reached only when execv fails; the caller then sees status 127.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ProgramResult result;
  // A child that calls exit(3) gives 3; one killed by a signal gives -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadText(outPath);
  result.err = ReadText(errPath);
  return result;
}

}  // namespace testing_support
