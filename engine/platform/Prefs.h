#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PrefsBackend.h"

namespace engine {

// The persistent key-value preference store the game reads its profile from. A get of a key
// stored under another type answers the default, as a typed store does.
class Prefs {
 public:
  // Replaces the backend (the application opens the SQLite one; tests use memory).
  static void Use(std::unique_ptr<PrefsBackend> backend);
  static PrefsBackend& Backend();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  static std::vector<PrefEntry> All();
};

}  // namespace engine
