#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdNetworkMode.h"
#include "platform/services/HttpRemoteConfig.h"
#include "platform/services/IClock.h"
#include "platform/services/INotificationPresenter.h"
#include "platform/services/IReachability.h"
#include "platform/services/IUrlOpener.h"
#include "platform/services/IWorker.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/StoreListing.h"

namespace engine {

struct Settings;

// What PlatformServices::Install builds. Read from the command line's Settings;
// tests fill it in and may hand over their own parts.
struct PlatformServicesOptions {
  AdNetworkMode adMode = AdNetworkMode::Fill;
  // Never reach the network: nothing is reachable, ads are Offline, web
  // addresses are only logged.
  bool offline = false;
  // No window: the overlays are not created (nothing draws them) and web
  // addresses are only logged.
  bool headless = false;
  std::string storeHost = std::string(StoreListing::kDefaultHost);
  std::string packageId = std::string(StoreListing::kDefaultPackageId);
  LocalAdNetwork::Timings adTimings{};
  // The remote configuration's address (http or https); empty: none, offline.
  std::string remoteConfigUrl{};
  HttpLimits remoteConfigLimits{};
  // Where the messaging token and inbox live; empty: nowhere (a token per run).
  std::filesystem::path dataDir{};

  // Replacements; empty: chosen by the flags above.
  std::unique_ptr<IWorker> adWorker{};  // the ads network's thread
  std::unique_ptr<IReachability> reachability{};
  std::unique_ptr<IUrlOpener> urlOpener{};
  // The local notifications' schedule file; empty keeps it in memory.
  std::filesystem::path notificationFile{};
  // Null: the desktop's notification service with a window, a log line headless.
  std::unique_ptr<INotificationPresenter> notificationPresenter{};
  HttpRemoteConfig::ClientFactory httpClients{};  // one client per fetch; empty: libcurl
  const IClock* clock = nullptr;                  // non-owning, outlives the services; null: the system clock

  // Empty, with one line in error, on a bad ads mode, store setting or
  // remote configuration address.
  static std::optional<PlatformServicesOptions> FromSettings(const Settings& settings, std::string& error);

  AdNetworkMode EffectiveAdMode() const { return offline ? AdNetworkMode::Offline : adMode; }
};

}  // namespace engine
