#pragma once
#include <spdlog/logger.h>

#include <memory>
#include <mutex>

namespace engine {

// The one spdlog logger behind Log, created on first use.
class LogSinks {
 public:
  static LogSinks& Instance();
  spdlog::logger& Logger();

 private:
  std::once_flag created_;
  std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace engine
