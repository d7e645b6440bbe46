/*
 * Takes hold of the data in a fixed order, folder, then lock, then preference store, since each
 * step relies on the one before. A failure returns null with the reason, and a lock already taken
 * goes with its local pointer.
 */
#include "snackroll/DataSession.h"

#include <stdexcept>

#include "engine/platform/DataFolder.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePrefsBackend.h"

namespace app {

std::unique_ptr<DataSession> DataSession::Open(const std::string& dataDir, std::string& error) {
  engine::DataFolder::Set(dataDir);
  error = engine::DataFolder::Create();
  if (!error.empty()) return nullptr;
  auto lock = std::make_unique<engine::InstanceLock>(engine::DataFolder::Path());
  if (!lock->Held()) {
    error = lock->Error();
    return nullptr;
  }
  try {
    engine::Prefs::Use(std::make_unique<engine::SqlitePrefsBackend>(engine::DataFolder::Path() /
                                                                    engine::SqlitePrefsBackend::kFileName));
  } catch (const std::runtime_error& failure) {
    error = failure.what();
    return nullptr;
  }
  // The constructor is private, so make_unique cannot call it; the session now owns the lock until
  // it is destroyed.
  return std::unique_ptr<DataSession>(new DataSession(std::move(lock)));
}

DataSession::~DataSession() {
  // Close the store before the lock is let go, so no second instance opens it half-written.
  engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
}

}  // namespace app
