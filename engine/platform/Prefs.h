#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PrefsBackend.h"

namespace engine {

// The persistent key-value preference store the game reads its profile from. A get of a key
// stored under another type answers the default, as a typed store does.
//
// Writes are durable when the call returns, unless a Batch is open: then they reach the backend
// together, in one transaction, when the outermost Batch closes. A write the backend refuses
// (read-only file, full disk, a lock held too long) is kept in memory: reads see it, and every
// later write and Save tries it again with the new changes. One error line says so, once for as
// long as the store keeps refusing.
class Prefs {
 public:
  // While one lives, writes collect in memory; the last one to close commits them together.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // Replaces the backend (the application opens the SQLite one; tests use memory). Writes still
  // waiting for the old backend are dropped with it.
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
  // Commits what is waiting and flushes the backend; false when some write is still not durable.
  static bool Save();
  // Some write has not reached the backend yet (it failed, or a Batch is open).
  static bool Unsaved();
  static std::vector<PrefEntry> All();
};

}  // namespace engine
