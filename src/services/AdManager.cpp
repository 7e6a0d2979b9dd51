/*
 * Creates the ads client in Start and hands calls on to it, with this component as the owner of
 * the client's delayed tasks. Until a client exists, showing does nothing and the loaded check
 * gives false.
 */
#include "services/AdManager.h"

#include "platform/services/PlatformServices.h"
#include "services/AdNetworkClient.h"

void AdManager::Start() {
  engine::PlatformServices* services = engine::PlatformServices::Of(engine());
  if (!services) return;
  _adClient = std::make_unique<AdNetworkClient>(*this, services->ads(), services->dispatcher());
  _adClient->Initialized();
}

void AdManager::ShowRewardVideo(const std::string&, std::function<void(bool)> actionCloseAd) {
  if (_adClient) _adClient->ShowRewardVideo(std::move(actionCloseAd));
}

bool AdManager::IsRewardVideoLoaded() { return _adClient && _adClient->IsRewardVideoLoaded(); }
