#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Keeps a second copy of the game off a data folder that one is already using, so two processes
// never write the same profile. The lock is an flock on a file in the folder, released by the
// kernel when the holder exits, even by a crash. Its file is AppIdentity's lock name.
class InstanceLock {
 public:
  // The exit status of a program refused the lock.
  static constexpr int kRefusedExitStatus = 2;

  // Tries to take the lock on an existing folder; Held() tells whether it did.
  explicit InstanceLock(const std::filesystem::path& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  bool Held() const { return descriptor_ >= 0; }
  // Why the lock was not taken, in a line the program can print as it exits.
  const std::string& Error() const { return error_; }

 private:
  int descriptor_ = -1;
  std::string error_;
};

}  // namespace engine
