#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace game {

// Every call this build makes into a host that is not on this machine (the Android activity,
// the Ost channel SDK) is appended as one JSON line {"host", "method", "args"} to a file in the
// data folder, so a run can be checked afterwards. Secrets of the configuration asset are
// replaced before the line is written.
class HostCallLog {
 public:
  static constexpr const char* kFileName = "host_calls.jsonl";

  static std::filesystem::path Path();
  static void Record(std::string_view host, std::string_view method, const nlohmann::json& args);
};

}  // namespace game
