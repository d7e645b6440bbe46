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

// The seam between Prefs and where the values live (SQLite in the game, memory in unit tests).
// Every Set returns once the value is durable in that backend.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const PrefValue& value) = 0;
  virtual void Delete(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Flush() = 0;
  // Every entry, ordered by key.
  virtual std::vector<PrefEntry> All() const = 0;
};

}  // namespace engine
