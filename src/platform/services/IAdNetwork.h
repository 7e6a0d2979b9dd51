#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdRequest.h"
#include "platform/services/IRewardedAd.h"

namespace engine {

// An ads network as a mobile ads SDK presents it: a one-time initialisation,
// a request configuration, and rewarded ads that load, show and raise their
// events on the network's own thread (see RewardedAdEvents). The game's ad
// client (IAdClient) drives it. Main thread only.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  // Whether the app pauses while a full-screen ad covers it; effective on
  // one mobile platform only, recorded elsewhere.
  virtual void SetAppPauseOnBackground(bool pause) = 0;
  virtual void SetRequestConfiguration(AdRequestConfiguration configuration) = 0;
  // Starts the network (once). onComplete is raised on the network's thread
  // when it is ready; a call after that raises it again at once. It may run
  // after its caller is gone: capture weakly.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // A new rewarded ad for the unit, not loaded yet.
  virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(std::string adUnitId) = 0;
};

}  // namespace engine
