#pragma once
#include <cstdint>

namespace engine {

// Shapes of a tween's progress over time. Every ease maps 0 to 0 and 1 to 1;
// Back and Elastic overshoot in between.
enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};

// The ease of every tween that does not set one: it starts fast and settles
// softly, which reads well for moves, fades and UI pops alike. Sequences run
// their own timeline linearly unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; exactly 0 at or below 0 and exactly 1 at or above 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
