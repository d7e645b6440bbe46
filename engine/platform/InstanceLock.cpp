/*
 * Opens a file in the data folder and takes an exclusive flock on it without waiting. On success
 * the process id goes into the file and the descriptor stays open for the object's lifetime. On
 * failure descriptor_ stays -1 and error_ gets the reason, naming the holder by the id read from
 * that same file.
 */
#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/AppIdentity.h"

namespace engine {
namespace {

std::string ReadHolder(int descriptor) {
  char text[32] = {};
  const ssize_t length = pread(descriptor, text, sizeof text - 1, 0);
  // The file is still empty between a holder's first lock and its write, which gives "unknown".
  return length > 0 ? std::string(text, static_cast<std::size_t>(length)) : "unknown";
}

void WriteHolder(int descriptor) {
  const std::string pid = std::to_string(getpid());
  // Only a hint for the refusal message; the flock is the lock, so a failed write is harmless.
  if (ftruncate(descriptor, 0) != 0) return;
  [[maybe_unused]] const ssize_t written = pwrite(descriptor, pid.data(), pid.size(), 0);
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / AppIdentity::Current().lockFileName;
  // No O_TRUNC: the holder's process id must survive a refused open.
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    error_ = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
    return;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Reading the holder and building the text may change errno.
    const int reason = errno;
    error_ = reason == EWOULDBLOCK ? "another " + AppIdentity::Current().name + " (process " + ReadHolder(descriptor) +
                                         ") is already using the data folder " + folder.string() +
                                         "; close it or choose another --data-dir"
                                   : "cannot lock " + file.string() + ": " + std::strerror(reason);
    close(descriptor);
    return;
  }
  WriteHolder(descriptor);
  descriptor_ = descriptor;
}

InstanceLock::~InstanceLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
