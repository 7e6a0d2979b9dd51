/*
 * Runs a rewarded offer from click to result. The menu and in-game entries differ only in the
 * notice function they pass to ShowRewardedAd, which checks the connection, then the ad, and stops
 * at the first failure with a callback and a notice. Only an offer that passes both is logged as
 * started and handed to the AdManager.
 */
#include "services/NetWorkHelper.h"

#include "platform/services/IReachability.h"
#include "platform/services/PlatformServices.h"
#include "services/AdManager.h"
#include "services/AnalyticsEvents.h"
#include "services/RewardedAdNotices.h"

void NetWorkHelper::ShowRewardedAdInMenu(const std::string& location, std::function<void()> notHaveInternet,
                                         std::function<void()> adNotLoad, std::function<void(bool)> adResult) {
  ShowRewardedAd(location, notHaveInternet, adNotLoad, std::move(adResult), &NotifyInMenu);
}

void NetWorkHelper::ShowRewardedAdInGame(const std::string& location, std::function<void()> notHaveInternet,
                                         std::function<void()> adNotLoad, std::function<void(bool)> adResult) {
  ShowRewardedAd(location, notHaveInternet, adNotLoad, std::move(adResult), &NotifyInGame);
}

// A scene without an ad manager has no ad to show: it reads as "not loaded".
void NetWorkHelper::ShowRewardedAd(const std::string& location, const std::function<void()>& notHaveInternet,
                                   const std::function<void()>& adNotLoad, std::function<void(bool)> adResult,
                                   Notify notify) {
  // Logged before the checks, so clicks on offers that could not be shown count too.
  AnalyticsEvents::LogClickViewRewardedAd(location);
  AdManager* ads = AdManager::Instance();
  if (ads && !IsInternetReachable(*ads)) {
    if (notHaveInternet) notHaveInternet();
    notify(kNoConnectionTitle, kNoConnectionText);
    return;
  }
  if (!ads || !ads->IsRewardVideoLoaded()) {
    if (adNotLoad) adNotLoad();
    notify(kAdNotAvailableTitle, kAdNotAvailableText);
    return;
  }
  AnalyticsEvents::LogStartViewRewardedAd(location);
  // The lambda owns its copy of location and the moved callback, because the result can arrive
  // after this call has returned.
  ads->ShowRewardVideo(location, [location, adResult = std::move(adResult)](bool result) {
    if (adResult) adResult(result);
    // A false result adds no finish event; it still reaches adResult above.
    if (result) AnalyticsEvents::LogFinishViewRewardedAd(location);
  });
}

// An engine without platform services counts as offline, so the player gets the connection notice.
bool NetWorkHelper::IsInternetReachable(AdManager& ads) {
  const engine::PlatformServices* services = engine::PlatformServices::Of(ads.engine());
  return services && services->reachability().IsInternetReachable();
}

void NetWorkHelper::NotifyInMenu(const char* title, const char* text) { RewardedAdNotices::ShowInMenu(title, text); }

void NetWorkHelper::NotifyInGame(const char*, const char* text) { RewardedAdNotices::ShowInGame(text); }
