#pragma once
#include <memory>
#include <optional>

#include "platform/services/IReviewClient.h"
#include "platform/services/ReviewInfo.h"

namespace engine {
class Engine;
}

// Lets a satisfied player review the game in the store: a review flow is
// prepared at the start of a level due for it, and a rating of four or more
// launches it; with no prepared flow at hand the store page opens instead.
// Static for the run; the engine names whose platform services are used.
class RatingHelper {
 public:
  RatingHelper() = delete;

  // Asynchronous: returns at once; a flow prepared without error is kept for
  // the next Rate, a failed one leaves what was kept.
  static void RequestReviewInfo(engine::Engine& engine);
  // The prepared flow, once; otherwise the store page of the game.
  static void Rate(engine::Engine& engine);

  // Preparations asked for since the last Reset, with or without services (tests).
  static int requests();
  // Forgets the manager, the prepared flow and the count (tests).
  static void Reset();

 private:
  static void ShowInAppReview();

  static inline std::unique_ptr<engine::IReviewClient> _reviewManager;
  static inline std::optional<engine::ReviewInfo> _playReviewInfo;
  static inline int _requests = 0;
};
