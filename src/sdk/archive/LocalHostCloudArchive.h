#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// The cloud archive kept on this device: every entry by key, stored as one JSON object
// {"<key>": {"Key", "Version", "Content"}, ...}. Entries enumerate in key order.
class LocalHostCloudArchive {
 public:
  struct DataItem {
    DataItem(std::string key, std::int64_t version, std::string content)
        : Key(std::move(key)), Version(version), Content(std::move(content)) {}

    std::string Key;
    std::int64_t Version;
    std::string Content;

    bool operator==(const DataItem&) const = default;
  };

  std::string ToJson() const;
  // Empty content gives an empty archive. An entry that cannot be read is skipped with a warning
  // naming its key, and the others are kept; content that cannot be read at all gives an empty
  // archive with one error line, so a damaged save never stops the game. Returns false when
  // anything was skipped, so the caller can keep the damaged text aside.
  bool FromJson(std::string_view content);

  std::map<std::string, DataItem> Data;
};

}  // namespace game
