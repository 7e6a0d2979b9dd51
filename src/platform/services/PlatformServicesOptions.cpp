/*
 * Turns the command line's settings into checked service options. Empty settings keep the
 * defaults, and the first bad value ends the work with a message in error and no options.
 */
#include "platform/services/PlatformServicesOptions.h"

#include "platform/app/Settings.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/Url.h"
#include "platform/storage/DataDirectory.h"

namespace engine {

std::optional<PlatformServicesOptions> PlatformServicesOptions::FromSettings(const Settings& settings,
                                                                            std::string& error) {
  PlatformServicesOptions options;
  if (!settings.ads.empty()) {
    // Checked even for an offline run, although EffectiveAdMode then ignores the mode.
    const std::optional<AdNetworkMode> mode = ParseAdNetworkMode(settings.ads);
    if (!mode) {
      error = "unknown ads mode '" + settings.ads + "' (expected " + AdNetworkModeChoices() + ")";
      return std::nullopt;
    }
    options.adMode = *mode;
  }
  options.offline = settings.offline;
  options.headless = settings.headless;
  // With no data directory the path stays empty; a directory "data" gives
  // "data/notifications.json".
  if (const std::filesystem::path dir = DataDirectory::Resolve(settings.dataDir); !dir.empty())
    options.notificationFile = dir / LocalNotificationService::kFileName;
  if (!settings.storeHost.empty()) options.storeHost = settings.storeHost;
  if (!settings.packageId.empty()) options.packageId = settings.packageId;
  // Only the check matters here, as the listing itself is discarded. It runs after the defaults
  // are merged, so a lone host is tried with the default package.
  if (!StoreListing::Make(options.storeHost, options.packageId, error)) return std::nullopt;
  if (!settings.remoteConfig.empty() && !Url::IsOpenable(settings.remoteConfig)) {
    error = "the remote configuration address must be an http or https address: '" + settings.remoteConfig + "'";
    return std::nullopt;
  }
  options.remoteConfigUrl = settings.remoteConfig;
  options.dataDir = DataDirectory::Resolve(settings.dataDir);
  return options;
}

}  // namespace engine
