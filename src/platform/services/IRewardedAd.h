#pragma once
#include <string>

#include "platform/services/AdRequest.h"
#include "platform/services/RewardedAdEvents.h"

namespace engine {

// One rewarded ad of an ads network, made by IAdNetwork::CreateRewardedAd: it
// loads once and shows once; a new offer needs a new object. Main thread only.
//
// Destroying it cancels its load, ends its show if it is on screen, and waits
// for a handler of it that is running on the network's thread: once the
// destructor returns, none of its handlers runs again.
class IRewardedAd {
 public:
  virtual ~IRewardedAd() = default;

  virtual const std::string& adUnitId() const = 0;
  // Replaces the handlers; subscribe before Load to hear every event.
  virtual void Subscribe(RewardedAdEvents events) = 0;
  // Starts loading; ends in onAdLoaded or onAdFailedToLoad. Later calls do nothing.
  virtual void Load(AdRequest request) = 0;
  virtual bool IsLoaded() const = 0;
  // Plays the loaded ad full screen; otherwise onAdFailedToShow.
  virtual void Show() = 0;
};

}  // namespace engine
