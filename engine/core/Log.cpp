/*
 * Sends log lines to one shared spdlog logger, built on first use with a stderr sink. ToFile swaps
 * that sink for a file, and the logger's level filters lines before they reach a sink.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

#include "engine/core/LogCapture.h"
#include "engine/core/LogSinks.h"

namespace engine {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

LogSinks& LogSinks::Instance() {
  static LogSinks sinks;
  return sinks;
}

spdlog::logger& LogSinks::Logger() {
  std::call_once(created_, [this] {
    // Standard output is kept for the programs' own answers.
    auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    logger_ = std::make_shared<spdlog::logger>("engine", console);
    logger_->set_pattern("[%l] %v");
    // spdlog starts at info, which would drop debug lines.
    logger_->set_level(spdlog::level::debug);
    logger_->flush_on(spdlog::level::debug);
  });
  return *logger_;
}

void Log::Write(LogLevel level, std::string_view text) {
  // The text is passed as an argument, so braces inside it are not parsed as a format.
  LogSinks::Instance().Logger().log(ToSpd(level), "{}", text);
}

namespace {

void ReplaceConsole(spdlog::sink_ptr replacement) {
  auto& sinks = LogSinks::Instance().Logger().sinks();
  // Removes stderr sinks only, so a LogCapture attached earlier keeps recording.
  std::erase_if(sinks, [](const spdlog::sink_ptr& sink) {
    return std::dynamic_pointer_cast<spdlog::sinks::stderr_sink_mt>(sink) != nullptr;
  });
  replacement->set_pattern("[%l] %v");
  sinks.push_back(std::move(replacement));
}

}  // namespace

bool Log::ToFile(const std::string& path) {
  try {
    // The file sink is built before ReplaceConsole runs, so a failed open throws while stderr is
    // still attached, and the error below is logged there. The true argument empties an existing
    // file.
    ReplaceConsole(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
    return true;
  } catch (const spdlog::spdlog_ex& error) {
    Log::Error("cannot open the log file {}: {}", path, error.what());
    return false;
  }
}

void Log::SetMinimumLevel(LogLevel level) { LogSinks::Instance().Logger().set_level(ToSpd(level)); }

}  // namespace engine
