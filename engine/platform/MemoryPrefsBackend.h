/*
 * A PrefsBackend that holds its values in memory; they vanish with the object, and Flush has
 * nothing to do.
 */
#pragma once
#include <map>

#include "engine/platform/PrefsBackend.h"

namespace engine {

class MemoryPrefsBackend final : public PrefsBackend {
 public:
  std::optional<PrefValue> Get(const std::string& key) const override;
  PrefsFailure Apply(const PrefBatch& batch) override;
  PrefsFailure Flush() override { return std::nullopt; }
  std::vector<PrefEntry> All() const override;

 private:
  std::map<std::string, PrefValue> values_;
};

}  // namespace engine
