#include <emscripten.h>

#include "engine/platform/StorageSync.h"

namespace engine {
namespace {

// The page mounts the data folder on IDBFS and reads it back before the program starts. Writes
// that land while a sync runs are carried by one more sync after it, so none is lost and syncs
// never overlap. `Module.storageSyncs` counts the finished ones for the page's tests.
EM_JS(void, SyncToIndexedDb, (), {
  if (Module.storageSyncing) {
    Module.storageDirty = true;
    return;
  }
  Module.storageSyncing = true;
  FS.syncfs(false, function done(error) {
    if (error) console.error('[Storage] saving to IndexedDB failed: ' + error);
    else Module.storageSyncs = (Module.storageSyncs || 0) + 1;
    if (Module.storageDirty) {
      Module.storageDirty = false;
      FS.syncfs(false, done);
    } else {
      Module.storageSyncing = false;
    }
  });
});

}  // namespace

void StorageSync::Written() { SyncToIndexedDb(); }

}  // namespace engine
