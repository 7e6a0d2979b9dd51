#include "platform/services/PlatformServicesOptions.h"

#include "platform/app/Settings.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/storage/DataDirectory.h"

namespace engine {

std::optional<PlatformServicesOptions> PlatformServicesOptions::FromSettings(const Settings& settings,
                                                                            std::string& error) {
  PlatformServicesOptions options;
  if (!settings.ads.empty()) {
    const std::optional<AdNetworkMode> mode = ParseAdNetworkMode(settings.ads);
    if (!mode) {
      error = "unknown ads mode '" + settings.ads + "' (expected " + AdNetworkModeChoices() + ")";
      return std::nullopt;
    }
    options.adMode = *mode;
  }
  options.offline = settings.offline;
  options.headless = settings.headless;
  if (const std::filesystem::path dir = DataDirectory::Resolve(settings.dataDir); !dir.empty())
    options.notificationFile = dir / LocalNotificationService::kFileName;
  if (!settings.storeHost.empty()) options.storeHost = settings.storeHost;
  if (!settings.packageId.empty()) options.packageId = settings.packageId;
  if (!StoreListing::Make(options.storeHost, options.packageId, error)) return std::nullopt;
  return options;
}

}  // namespace engine
