#pragma once
#include "platform/render/Renderer2D.h"
#include "platform/tween/Tween.h"

// The half-second fade of surfaces that appear and disappear (ice, hidden-map
// covers), in game time with the tween library's default ease.
class AlphaFade {
 public:
  static constexpr float kDuration = 0.5f;

  // Tweens the renderer's alpha from where it is now to `end`, writing its colour
  // on every update. A fade still running is dropped first, so the last call wins.
  engine::Tween To(engine::Renderer2D& renderer, float end);

 private:
  engine::Tween _running;
};
