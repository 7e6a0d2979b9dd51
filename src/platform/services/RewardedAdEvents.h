#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/AdError.h"

namespace engine {

// What watching a rewarded ad to the end earned.
struct AdReward {
  std::string type = "reward";
  int64_t amount = 1;
};

// The handlers of one rewarded ad. Each is optional and raised on the ads
// network's own thread, never on the main thread: a handler touches no game
// state and does not use its ad; it posts its reaction to the
// MainThreadDispatcher. A show raises Opened, then UserEarnedReward if the
// video was watched to its end, then Closed.
struct RewardedAdEvents {
  std::function<void()> onAdLoaded{};
  std::function<void(const AdError&)> onAdFailedToLoad{};
  std::function<void()> onAdOpened{};
  std::function<void(const AdError&)> onAdFailedToShow{};
  std::function<void(const AdReward&)> onUserEarnedReward{};
  std::function<void()> onAdClosed{};
};

}  // namespace engine
