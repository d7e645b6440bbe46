#pragma once
#include <exception>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "profile/PrefsUtility.h"

namespace game {

// A profile value kept in memory: the first read loads it from the store (keeping the in-memory
// value when the key is absent or its stored text is damaged, with one warning naming the key),
// later reads and every write touch memory only, and Store() is the one way it reaches the store.
template <typename T>
class CachedPref {
 public:
  CachedPref(std::string key, T initial) : key_(std::move(key)), initial_(initial), value_(std::move(initial)) {}

  const T& Get() {
    if (!loaded_) {
      value_ = LoadOrKeep(value_);
      loaded_ = true;
    }
    return value_;
  }

  void Set(T value) {
    value_ = std::move(value);
    loaded_ = true;
  }

  // Writes the value through Get(), so one never read is loaded first and written back as it was.
  void Store() { Write(Get()); }

  // Back to the state at start-up, as if never read (for a store that was swapped underneath).
  void Forget() {
    value_ = initial_;
    loaded_ = false;
  }

 private:
  // Stored data never stops the game: what cannot be read counts as absent.
  T LoadOrKeep(const T& fallback) const {
    try {
      return LoadOr(fallback);
    } catch (const std::exception& damaged) {
      // The reason may quote the stored text, which can be long: an excerpt is enough.
      engine::Log::Warning("Stored \"{}\" is unreadable ({:.80}); using its default", key_, damaged.what());
      return fallback;
    }
  }

  template <typename V>
  V LoadOr(const V& fallback) const {
    return PrefsUtility::Load(key_, fallback);
  }
  template <typename K, typename V>
  std::map<K, V> LoadOr(const std::map<K, V>& fallback) const {
    return engine::Prefs::HasKey(key_) ? PrefsUtility::LoadDict<K, V>(key_) : fallback;
  }

  template <typename V>
  void Write(const V& value) const {
    PrefsUtility::Save(key_, value);
  }
  template <typename K, typename V>
  void Write(const std::map<K, V>& value) const {
    PrefsUtility::SaveDict(key_, value);
  }

  std::string key_;
  T initial_;
  T value_;
  bool loaded_ = false;
};

}  // namespace game
