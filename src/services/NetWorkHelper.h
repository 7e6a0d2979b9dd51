#pragma once
// Narrow stand-in: only what the pickups call; the full class replaces it.
#include <functional>
#include <string>

// The rewarded-ad gate of level scenes.
class NetWorkHelper {
 public:
  NetWorkHelper() = delete;

  // adResult(true): the reward was earned. For now there is never an ad, so
  // adResult (when given) hears false at once.
  static void ShowRewardedAdInGame(const std::string& location, std::function<void()> notHaveInternet,
                                   std::function<void()> adNotLoad, std::function<void(bool)> adResult);
};
