/*
 * Small float helpers for clamping, interpolation, stepping, angles and tolerant comparison.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

constexpr float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Returns the target itself once within maxDelta, so repeated steps end exactly there instead of
// overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Signed shortest difference from a to b in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
  // From 350 to 10, fmod gives -340, and adding 360 yields 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}
// The tolerance grows with magnitude, about 0.001 at 1000, but never drops below 1e-6.
inline bool Approximately(float a, float b) {
  return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace engine::Mathf
