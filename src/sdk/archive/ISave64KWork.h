#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace game {

// Sends one entry of an upload job.
class ISave64KWork {
 public:
  virtual ~ISave64KWork() = default;
  virtual void Save64KWork(const std::string& key, std::int64_t version, const std::string& content, bool isEnd,
                           const std::string& workId, std::function<void()> success,
                           std::function<void()> fail) = 0;
};

}  // namespace game
