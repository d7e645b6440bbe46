#pragma once
#include <filesystem>
#include <memory>

#include "engine/platform/PrefsBackend.h"

namespace engine {

// The preference store of the game: one SQLite file in the data folder. Each batch is one
// committed transaction in WAL mode, so its values are durable against a process crash as soon
// as Apply returns. A write lock held by another process is waited for up to a second. Used
// from the main thread only.
class SqlitePrefsBackend final : public PrefsBackend {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  // Opens the store, creating it when missing. A file that is not a readable store of ours is
  // kept aside as "<file>.corrupt-<UTC timestamp>" (never deleted) and a fresh store takes its
  // place. Throws std::runtime_error when no store can be opened at all (an unusable folder).
  explicit SqlitePrefsBackend(const std::filesystem::path& file);
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  std::optional<PrefValue> Get(const std::string& key) const override;
  PrefsFailure Apply(const PrefBatch& batch) override;
  // Checkpoints the write-ahead log into the main file.
  PrefsFailure Flush() override;
  std::vector<PrefEntry> All() const override;

 private:
  struct Store;
  std::unique_ptr<Store> store_;
};

}  // namespace engine
