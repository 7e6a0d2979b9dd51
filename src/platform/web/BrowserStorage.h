#pragma once

namespace engine::web {

// The data directory lives in the page's IndexedDB (IDBFS): the page mounts it
// and loads it before the game starts (web/twinroll-page.js); every file the
// stores write is copied back at once, so a tab closed after a save keeps it.
class BrowserStorage {
 public:
  // From now on each AtomicFile::Write starts a copy to IndexedDB (one at a
  // time: writes made while one runs are copied by one more after it).
  static void SyncAfterEachWrite();
  static void Sync();
};

}  // namespace engine::web
