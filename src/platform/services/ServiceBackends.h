#pragma once
#include <memory>

#include "platform/services/HttpRemoteConfig.h"
#include "platform/services/INotificationPresenter.h"
#include "platform/services/IReachability.h"
#include "platform/services/IUrlOpener.h"
#include "platform/services/IWorker.h"

namespace engine {

// The parts of PlatformServices that differ between platforms, used where the
// options hand over none: the desktop's (DesktopServiceBackends.cpp: libcurl,
// D-Bus, SDL, threads) or the browser's (web/WebServiceBackends.cpp).
namespace ServiceBackends {

std::unique_ptr<IReachability> Reachability(bool offline);
// quiet: offline or headless, where an address is only logged.
std::unique_ptr<IUrlOpener> UrlOpener(bool quiet);
std::unique_ptr<INotificationPresenter> Presenter(bool headless);
HttpRemoteConfig::ClientFactory HttpClients();
std::unique_ptr<IWorker> AdWorker();

}  // namespace ServiceBackends
}  // namespace engine
