#include "engine/platform/Prefs.h"

#include "engine/platform/MemoryPrefsBackend.h"

namespace engine {
namespace {

std::unique_ptr<PrefsBackend>& Current() {
  static std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsBackend>();
  return backend;
}

template <typename T>
T GetAs(const std::string& key, const T& defaultValue) {
  auto value = Current()->Get(key);
  if (!value) return defaultValue;
  if (const T* typed = std::get_if<T>(&*value)) return *typed;
  return defaultValue;
}

}  // namespace

void Prefs::Use(std::unique_ptr<PrefsBackend> backend) { Current() = std::move(backend); }
PrefsBackend& Prefs::Backend() { return *Current(); }

int Prefs::GetInt(const std::string& key, int defaultValue) { return GetAs(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return GetAs(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  return GetAs(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int value) { Current()->Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Current()->Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Current()->Set(key, value); }
bool Prefs::HasKey(const std::string& key) { return Current()->Get(key).has_value(); }
void Prefs::DeleteKey(const std::string& key) { Current()->Delete(key); }
void Prefs::DeleteAll() { Current()->DeleteAll(); }
void Prefs::Save() { Current()->Flush(); }
std::vector<PrefEntry> Prefs::All() { return Current()->All(); }

}  // namespace engine
