#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "profile/Base64.h"
#include "profile/BinarySerializer.h"
#include "profile/DateTime.h"
#include "profile/Decimal.h"

namespace game {

// Default-aware loads over the preference store, and the stored forms it lacks:
// - flag text: true is the key itself, false the empty string;
// - date-time text: DateTime::ToBinary as decimal digits;
// - decimal text: Decimal::ToText;
// - serialised text: Base64 of BinarySerializer's buffer (zero tail included).
// A load yields its default only when the key is absent. Text that does not parse, is not Base64,
// or holds a value of another type throws std::invalid_argument to the caller (a date-time
// outside years 1 to 9999 throws std::out_of_range); nothing here catches.
class PrefsUtility {
 public:
  static void Save(const std::string& key, int value);
  static void Save(const std::string& key, float value);
  static void Save(const std::string& key, const std::string& value);
  static void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }
  static void Save(const std::string& key, Decimal value);
  static void Save(const std::string& key, const DateTime& value);
  static void Save(const std::string& key, bool value);

  static int Load(const std::string& key, int defaultValue);
  static float Load(const std::string& key, float defaultValue);
  static std::string Load(const std::string& key, const std::string& defaultValue);
  static std::string Load(const std::string& key, const char* defaultValue) { return Load(key, std::string(defaultValue)); }
  static Decimal Load(const std::string& key, Decimal defaultValue);
  static DateTime Load(const std::string& key, const DateTime& defaultValue);
  static bool Load(const std::string& key, bool defaultValue);

  template <typename T>
  static void SaveList(const std::string& key, const std::vector<T>& list) {
    engine::Prefs::SetString(key, Serialize(list));
  }
  template <typename T>
  static std::vector<T> LoadList(const std::string& key) {
    return LoadSerialized<std::vector<T>>(key);
  }
  template <typename K, typename V>
  static void SaveDict(const std::string& key, const std::map<K, V>& dictionary) {
    engine::Prefs::SetString(key, Serialize(dictionary));
  }
  template <typename K, typename V>
  static std::map<K, V> LoadDict(const std::string& key) {
    return LoadSerialized<std::map<K, V>>(key);
  }

  template <typename T>
  static std::string Serialize(const T& value) {
    return Base64::Encode(BinarySerializer::Write(value));
  }
  // C++ values are never null, so there is no null result: empty or bad text throws.
  template <typename T>
  static T Deserialize(const std::string& text) {
    return BinarySerializer::Read<T>(Base64::Decode(text));
  }

 private:
  template <typename T>
  static T LoadSerialized(const std::string& key) {
    if (!engine::Prefs::HasKey(key)) return T{};
    return Deserialize<T>(engine::Prefs::GetString(key));
  }
};

}  // namespace game
