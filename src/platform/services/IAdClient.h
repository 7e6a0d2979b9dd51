#pragma once
#include <functional>

namespace engine {

// What the game's ad manager owns: one client of an ads network, which keeps
// one rewarded ad loaded and shows it. Main thread only.
//
// The result callback of a show is called on the main thread: true when the
// player earned the reward (grant it at once), false when the ad closed. After
// an earned reward it is called twice, true first; callers grant only on true.
class IAdClient {
 public:
  virtual ~IAdClient() = default;

  // Starts the network; the first ad is requested once it is ready.
  virtual void Initialized() = 0;
  // False also requests a fresh ad, so the next check may find one.
  virtual bool IsRewardVideoLoaded() = 0;
  virtual void ShowRewardVideo(std::function<void(bool)> actionFinishAd) = 0;
};

}  // namespace engine
