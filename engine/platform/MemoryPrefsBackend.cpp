/*
 * Keeps the preferences in an ordered map, which gives All its key order. Nothing here can be
 * refused, so Apply always reports success.
 */
#include "engine/platform/MemoryPrefsBackend.h"

namespace engine {

std::optional<PrefValue> MemoryPrefsBackend::Get(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

PrefsFailure MemoryPrefsBackend::Apply(const PrefBatch& batch) {
  // Clearing comes first so the batch's own values survive: deleteAll with a=1 leaves just a.
  if (batch.deleteAll) values_.clear();
  for (const PrefChange& change : batch.changes) {
    if (change.value) {
      values_[change.key] = *change.value;
    } else {
      values_.erase(change.key);
    }
  }
  return std::nullopt;
}

std::vector<PrefEntry> MemoryPrefsBackend::All() const {
  std::vector<PrefEntry> entries;
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

}  // namespace engine
