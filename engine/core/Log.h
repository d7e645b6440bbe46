#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The console of the game: every line the game or the engine writes goes through here, so the
// log file, the console and the test capture see the same text.
class Log {
 public:
  static void Write(LogLevel level, std::string_view text);

  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // The lines go to stderr, or to a file instead from this call on. Returns false (and keeps
  // stderr) when the file cannot be opened.
  static bool ToFile(const std::string& path);
  static void SetMinimumLevel(LogLevel level);
};

}  // namespace engine
