#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/InstanceLock.h"

namespace app {

// The data folder held by this process: created, locked against a second instance, and its
// preference store opened as the store the game uses.
class DataSession {
 public:
  // Returns null and fills `error` when the folder cannot be made, is held by another instance,
  // or its store cannot be opened.
  static std::unique_ptr<DataSession> Open(const std::string& dataDir, std::string& error);
  ~DataSession();

 private:
  explicit DataSession(std::unique_ptr<engine::InstanceLock> lock) : lock_(std::move(lock)) {}
  std::unique_ptr<engine::InstanceLock> lock_;
};

}  // namespace app
