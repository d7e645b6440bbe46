#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The identifier of this installation: a random UUID (version 4) made on first use and kept in
// the data folder as "device_id", so it stays the same from run to run.
class DeviceId {
 public:
  static constexpr const char* kFileName = "device_id";

  // Reads the identifier kept in folder, making and keeping a new one when there is none (or
  // the kept text is not one). When it cannot be kept, this run still gets one, and an error line.
  static std::string LoadOrCreate(const std::filesystem::path& folder);
  static std::string NewUuid();
  static bool IsUuid(std::string_view text);
};

}  // namespace engine
