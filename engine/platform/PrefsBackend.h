#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;
};

// One key's change in a batch: the value to store, or none to delete the key.
struct PrefChange {
  std::string key;
  std::optional<PrefValue> value;
};

// Changes that become durable together or not at all. deleteAll runs before the changes.
struct PrefBatch {
  bool deleteAll = false;
  std::vector<PrefChange> changes;
};

// Why a write did not reach the store; none when it did.
using PrefsFailure = std::optional<std::string>;

// The seam between Prefs and where the values live (SQLite in the game, memory in unit tests).
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
  // Returns once the whole batch is durable, or with the reason and nothing of it applied.
  virtual PrefsFailure Apply(const PrefBatch& batch) = 0;
  virtual PrefsFailure Flush() = 0;
  // Every entry, ordered by key.
  virtual std::vector<PrefEntry> All() const = 0;
};

}  // namespace engine
