#pragma once
#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

// The damped oscillation of a punch: the fraction of the punch vector applied
// at progress t. It starts and ends at rest (0), swings `vibrato` half-cycles,
// the first toward the punch; swings back the other way are scaled by
// `elasticity` (0: never passes the rest value, 1: as far as forward). The
// amplitude fades linearly to zero.
inline float PunchWave(float t, int vibrato, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  const int halfCycles = vibrato < 1 ? 1 : vibrato;
  float wave = std::sin(t * static_cast<float>(halfCycles) * Mathf::PI);
  if (wave < 0.0f) wave *= Mathf::Clamp01(elasticity);
  return wave * (1.0f - t);
}

}  // namespace engine
