#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace game {

// One archive entry as a read returns it.
struct CloudArchiveGetDateResult {
  CloudArchiveGetDateResult(std::string key, std::int64_t version, std::string content)
      : Key(std::move(key)), Version(version), Content(std::move(content)) {}

  std::string Key;
  std::int64_t Version;
  std::string Content;

  bool operator==(const CloudArchiveGetDateResult&) const = default;
};

}  // namespace game
