/*
 * Captures log lines by attaching its own sink to the shared logger for the object's lifetime. The
 * queries then read the vector that the sink fills. Lines below the logger's minimum level never
 * arrive here.
 */
#include "engine/core/LogCapture.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

#include "engine/core/LogSinks.h"

namespace engine {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<CapturedLine> lines;

 protected:
  // The payload is the bare text without the "[%l]" prefix. It is only a view, so it is copied to
  // outlive the call.
  void sink_it_(const spdlog::details::log_msg& message) override {
    lines.push_back({LevelOf(message.level), std::string(message.payload.begin(), message.payload.end())});
  }
  void flush_() override {}

 private:
  static LogLevel LevelOf(spdlog::level::level_enum level) {
    // Critical counts as Error too, and trace falls through to Debug.
    if (level >= spdlog::level::err) return LogLevel::Error;
    if (level == spdlog::level::warn) return LogLevel::Warning;
    if (level == spdlog::level::info) return LogLevel::Info;
    return LogLevel::Debug;
  }
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  LogSinks::Instance().Logger().sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = LogSinks::Instance().Logger().sinks();
  // Matches by pointer, so other captures stay attached.
  std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(sink_));
}

const std::vector<CapturedLine>& LogCapture::Lines() const { return sink_->lines; }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  // Counts matching lines, not occurrences: "a a" counts once for "a".
  return static_cast<int>(std::count_if(sink_->lines.begin(), sink_->lines.end(), [&](const CapturedLine& line) {
    return line.text.find(text) != std::string::npos;
  }));
}

int LogCapture::CountAt(LogLevel level) const {
  return static_cast<int>(std::count_if(sink_->lines.begin(), sink_->lines.end(),
                                        [&](const CapturedLine& line) { return line.level == level; }));
}

void LogCapture::Clear() { sink_->lines.clear(); }

}  // namespace engine
