#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace game {

// Named method calls on the Android player activity. This machine has no Android host: each
// call is written to the host call log (one JSON line) and answers nothing.
class AndroidPlayerBridge {
 public:
  template <typename... Args>
  void Call(std::string_view method, const Args&... args) {
    static_assert(sizeof...(Args) <= 4, "the activity's methods take up to four arguments");
    Record("Call", method, nlohmann::json::array({nlohmann::json(args)...}));
  }
  // The host's answer; the default of T without a host.
  template <typename T, typename... Args>
  T CallReturn(std::string_view method, const Args&... args) {
    static_assert(sizeof...(Args) <= 4, "the activity's methods take up to four arguments");
    Record("CallReturn", method, nlohmann::json::array({nlohmann::json(args)...}));
    return T{};
  }
  template <typename... Args>
  void CallStatic(std::string_view method, const Args&... args) {
    static_assert(sizeof...(Args) <= 4, "the activity's methods take up to four arguments");
    Record("CallStatic", method, nlohmann::json::array({nlohmann::json(args)...}));
  }

 private:
  static void Record(std::string_view kind, std::string_view method, const nlohmann::json& args);
};

}  // namespace game
