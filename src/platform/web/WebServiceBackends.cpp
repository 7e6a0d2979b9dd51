#include "platform/services/FixedReachability.h"
#include "platform/services/LogNotificationPresenter.h"
#include "platform/services/LogUrlOpener.h"
#include "platform/services/ManualWorker.h"
#include "platform/services/ServiceBackends.h"
#include "platform/services/sdl/SdlUrlOpener.h"
#include "platform/web/BrowserReachability.h"

// What a page can do in place of the desktop's services.
namespace engine::ServiceBackends {

std::unique_ptr<IReachability> Reachability(bool offline) {
  if (offline) return std::make_unique<FixedReachability>(false);
  return std::make_unique<web::BrowserReachability>();
}

// SDL opens an address in a new tab.
std::unique_ptr<IUrlOpener> UrlOpener(bool quiet) {
  if (quiet) return std::make_unique<LogUrlOpener>();
  return std::make_unique<sdl::SdlUrlOpener>();
}

// A page has no notification centre without asking for a permission the game
// never needs: a due notification is a line in the console.
std::unique_ptr<INotificationPresenter> Presenter(bool) { return std::make_unique<LogNotificationPresenter>(); }

// No HTTP client: every remote configuration fetch fails as offline, which is
// what the game does without an address anyway.
HttpRemoteConfig::ClientFactory HttpClients() { return {}; }

// No threads in the page: the ads network's jobs run on the main thread when
// the frame flushes them.
std::unique_ptr<IWorker> AdWorker() { return std::make_unique<ManualWorker>(); }

}  // namespace engine::ServiceBackends
