#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

#include "platform/storage/AtomicFile.h"

namespace engine::web {
namespace {

// The page script's twinrollSync (web/twinroll-page.js) does the copying.
EM_JS(void, PageSync, (), {
  if (Module.twinrollSync) Module.twinrollSync();
});

}  // namespace

void BrowserStorage::SyncAfterEachWrite() { AtomicFile::SetWriteListener(&BrowserStorage::Sync); }

void BrowserStorage::Sync() { PageSync(); }

}  // namespace engine::web
