#pragma once
// Narrow stand-in: counts the level-start review requests; the store review
// flow replaces it.

namespace engine {
class Engine;
}

class RatingHelper {
 public:
  RatingHelper() = delete;

  static void RequestReviewInfo(engine::Engine& engine);
  // Requests since the last Reset (tests).
  static int requests();
  static void Reset();
};
