/*
 * Layers unsaved writes over a backend. A set or delete first enters the pending changes and is
 * committed at once unless a Batch is open. Reads look in pending before the backend, so they see
 * a write whether or not it was saved. Pending is emptied only once the backend accepts the whole
 * batch, which is what makes a retry possible. All of this is one process-wide store without a
 * lock, so callers must not use it from several threads at once.
 */
#include "engine/platform/Prefs.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/MemoryPrefsBackend.h"

namespace engine {
namespace {

// Writes not yet durable in the backend, newest per key, and the reads they answer.
struct Pending {
  bool deleteAll = false;
  // A key mapped to none is waiting to be deleted; a key absent here is unchanged since deleteAll
  // or the last commit.
  std::map<std::string, std::optional<PrefValue>> changes;

  bool Empty() const { return !deleteAll && changes.empty(); }

  PrefBatch ToBatch() const {
    PrefBatch batch{deleteAll, {}};
    for (const auto& [key, value] : changes) batch.changes.push_back({key, value});
    return batch;
  }
};

struct Store {
  // Until Use installs another backend, values last only as long as the process.
  std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsBackend>();
  Pending pending;
  // The nesting depth of open batches; automatic commits wait until it is back at 0.
  int openBatches = 0;
  bool failing = false;
};

Store& Current() {
  static Store store;
  return store;
}

std::optional<PrefValue> Lookup(const std::string& key) {
  const Store& store = Current();
  // A pending deletion also ends the search here, so the backend's old value does not show
  // through.
  if (auto found = store.pending.changes.find(key); found != store.pending.changes.end()) return found->second;
  if (store.pending.deleteAll) return std::nullopt;
  return store.backend->Get(key);
}

template <typename T>
T GetAs(const std::string& key, const T& defaultValue) {
  auto value = Lookup(key);
  if (!value) return defaultValue;
  if (const T* typed = std::get_if<T>(&*value)) return *typed;
  return defaultValue;
}

bool Commit() {
  Store& store = Current();
  if (store.pending.Empty()) return true;
  if (const PrefsFailure failure = store.backend->Apply(store.pending.ToBatch())) {
    // One error line while the store keeps refusing; the retries only count.
    Log::Write(store.failing ? LogLevel::Debug : LogLevel::Error,
               fmt::format("Preferences not saved ({}): {} change(s) kept in memory, tried again at the next save",
                           *failure, store.pending.changes.size() + (store.pending.deleteAll ? 1 : 0)));
    store.failing = true;
    return false;
  }
  store.pending = {};
  if (store.failing) Log::Info("Preferences saved again");
  store.failing = false;
  return true;
}

void Change(const std::string& key, std::optional<PrefValue> value) {
  Store& store = Current();
  store.pending.changes[key] = std::move(value);
  if (store.openBatches == 0) Commit();
}

}  // namespace

Prefs::Batch::Batch() { ++Current().openBatches; }

Prefs::Batch::~Batch() {
  if (--Current().openBatches == 0) Commit();
}

// The batch depth is kept, because a Batch still open will lower it when it closes.
void Prefs::Use(std::unique_ptr<PrefsBackend> backend) {
  Store& store = Current();
  store.backend = std::move(backend);
  store.pending = {};
  store.failing = false;
}

PrefsBackend& Prefs::Backend() { return *Current().backend; }

int Prefs::GetInt(const std::string& key, int defaultValue) { return GetAs(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return GetAs(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  return GetAs(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int value) { Change(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Change(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Change(key, value); }
bool Prefs::HasKey(const std::string& key) { return Lookup(key).has_value(); }
void Prefs::DeleteKey(const std::string& key) { Change(key, std::nullopt); }

void Prefs::DeleteAll() {
  Store& store = Current();
  // Earlier pending changes go too, since the deletion would undo them; later ones collect on top
  // of it.
  store.pending = {true, {}};
  if (store.openBatches == 0) Commit();
}

bool Prefs::Save() {
  // Does not look at the batch depth, so a Save inside an open Batch commits what has collected so
  // far.
  if (!Commit()) return false;
  // The changes are committed; a checkpoint that cannot run now loses nothing.
  if (const PrefsFailure failure = Current().backend->Flush()) Log::Warning("Preferences not flushed: {}", *failure);
  return true;
}

bool Prefs::Unsaved() { return !Current().pending.Empty(); }

std::vector<PrefEntry> Prefs::All() {
  const Store& store = Current();
  // Saved a=1, b=2 with pending a=5, b deleted and c=7 gives a=5, c=7, in key order.
  std::map<std::string, PrefValue> merged;
  if (!store.pending.deleteAll) {
    for (PrefEntry& entry : store.backend->All()) merged.emplace(std::move(entry.key), std::move(entry.value));
  }
  for (const auto& [key, value] : store.pending.changes) {
    if (value) {
      merged.insert_or_assign(key, *value);
    } else {
      merged.erase(key);
    }
  }
  std::vector<PrefEntry> entries;
  for (auto& [key, value] : merged) entries.push_back({key, std::move(value)});
  return entries;
}

}  // namespace engine
