#pragma once
#include <map>

#include "engine/platform/PrefsBackend.h"

namespace engine {

class MemoryPrefsBackend final : public PrefsBackend {
 public:
  std::optional<PrefValue> Get(const std::string& key) const override;
  void Set(const std::string& key, const PrefValue& value) override;
  void Delete(const std::string& key) override;
  void DeleteAll() override;
  void Flush() override {}
  std::vector<PrefEntry> All() const override;

 private:
  std::map<std::string, PrefValue> values_;
};

}  // namespace engine
