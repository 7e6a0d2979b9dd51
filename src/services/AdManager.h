#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/SceneSingleton.h"
#include "platform/services/IAdClient.h"

// The scene's owner of the ads network client. Every scene that offers
// rewarded ads holds one; it makes and initialises a fresh client when the
// scene starts. Without platform services it has no client and no ad.
class AdManager final : public SceneSingleton<AdManager> {
  TR_COMPONENT(AdManager)

 public:
  // Each result of the client goes to actionCloseAd (if set): true when the
  // reward was earned, false when the ad closed. The placement is not passed on.
  void ShowRewardVideo(const std::string& placement, std::function<void(bool)> actionCloseAd);
  // False also requests a fresh ad.
  bool IsRewardVideoLoaded();

 protected:
  void Start() override;

 private:
  std::unique_ptr<engine::IAdClient> _adClient;
};
