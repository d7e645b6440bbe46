#include "engine/platform/MemoryPrefsBackend.h"

namespace engine {

std::optional<PrefValue> MemoryPrefsBackend::Get(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryPrefsBackend::Set(const std::string& key, const PrefValue& value) { values_[key] = value; }

void MemoryPrefsBackend::Delete(const std::string& key) { values_.erase(key); }

void MemoryPrefsBackend::DeleteAll() { values_.clear(); }

std::vector<PrefEntry> MemoryPrefsBackend::All() const {
  std::vector<PrefEntry> entries;
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

}  // namespace engine
