#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct CapturedLine {
  LogLevel level;
  std::string text;
};

// Records every log line written while it lives; tests use it to check exact log texts.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<CapturedLine>& Lines() const;
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  int CountAt(LogLevel level) const;
  void Clear();

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace engine
