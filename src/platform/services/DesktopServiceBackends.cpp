/*
 * Chooses the concrete service object behind each interface for a desktop run. Callers own what
 * they get, and the offline, quiet and headless flags swap the real service for one that returns a
 * fixed answer or a log-based one. The functions share no state, so they can be called in any
 * order.
 */
#include "platform/services/FixedReachability.h"
#include "platform/services/InterfaceReachability.h"
#include "platform/services/LogNotificationPresenter.h"
#include "platform/services/LogUrlOpener.h"
#include "platform/services/ServiceBackends.h"
#include "platform/services/WorkerThread.h"
#include "platform/services/curl/CurlHttpClient.h"
#include "platform/services/dbus/DbusNotificationPresenter.h"
#include "platform/services/sdl/SdlUrlOpener.h"

namespace engine::ServiceBackends {

std::unique_ptr<IReachability> Reachability(bool offline) {
  if (offline) return std::make_unique<FixedReachability>(false);
  return std::make_unique<InterfaceReachability>();
}

std::unique_ptr<IUrlOpener> UrlOpener(bool quiet) {
  if (quiet) return std::make_unique<LogUrlOpener>();
  return std::make_unique<sdl::SdlUrlOpener>();
}

std::unique_ptr<INotificationPresenter> Presenter(bool headless) {
  if (headless) return std::make_unique<LogNotificationPresenter>();
  return std::make_unique<dbus::DbusNotificationPresenter>("Twinroll");
}

// Hands out a factory instead of a client, since HttpRemoteConfig makes a new client for each
// fetch it starts.
HttpRemoteConfig::ClientFactory HttpClients() {
  return [] { return std::make_unique<curl::CurlHttpClient>(); };
}

std::unique_ptr<IWorker> AdWorker() { return std::make_unique<WorkerThread>("twinroll-ads"); }

}  // namespace engine::ServiceBackends
