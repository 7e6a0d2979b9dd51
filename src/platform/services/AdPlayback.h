#pragma once
#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// The rewarded ad on screen, as the overlay draws it. The video runs
// videoSeconds; its end earns the reward and an end card stays until the ad
// closes itself (endCardSeconds later) or the player closes it.
struct AdPlayback {
  std::string adUnitId;
  double elapsed = 0.0;  // seconds since it opened
  double videoSeconds = 0.0;
  double endCardSeconds = 0.0;
  bool rewardEarned = false;

  // 0 at the start of the video, 1 at its end.
  float VideoProgress() const {
    return videoSeconds > 0.0 ? static_cast<float>(std::clamp(elapsed / videoSeconds, 0.0, 1.0)) : 1.0f;
  }
  // Whole seconds of video left, rounded up: the countdown the player reads.
  int SecondsLeft() const { return static_cast<int>(std::ceil(std::max(0.0, videoSeconds - elapsed) - 1e-6)); }
};

}  // namespace engine
