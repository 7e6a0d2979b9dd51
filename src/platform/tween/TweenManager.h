#pragma once

namespace engine {

// Owns and advances every tween of an engine.
class TweenManager {
 public:
  void Update(float scaledDelta, float unscaledDelta);
};

}  // namespace engine
