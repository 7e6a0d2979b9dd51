/*
 * Maps linear progress to eased progress with closed formulas. EaseValue settles the end points
 * itself and then picks a formula by ease, so the helpers here are written for t strictly between
 * 0 and 1. The in-out shapes are two formulas that meet at 0.5 when t is 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// These factors turn scaled progress into radians. InElastic and OutElastic complete a full swing
// each 0.3 of t (10 * 0.3 * 2π/3 = 2π), InOutElastic each 0.225.
constexpr float kElasticPeriod = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * Mathf::PI / 4.5f;

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1.0f - Power(1.0f - t, n); }
// The factor 2^(n-1) makes the first half end at 0.5: for n = 3, 4 * 0.125 = 0.5. The second half
// starts there too, as 1 - 1/2.
float InOutPow(float t, int n) {
  return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas of equal curvature, each shifted to its own low or high point and raised so that
// neighbours meet at 1. At t = 1/2.75 the first gives 1, and the second gives 7.5625 *
// (0.5/2.75)^2 + 0.75 = 1 as well.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InOutExpo(float t) {
  return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

float InElastic(float t) {
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
}
float OutElastic(float t) {
  return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
}
float InOutElastic(float t) {
  const float s = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
  return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f : std::exp2(-20.0f * t + 10.0f) * s / 2.0f + 1.0f;
}

float InOutBack(float t) {
  const float u = 2.0f * t;
  if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
  const float v = u - 2.0f;
  return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // Exact end points, so a finished tween lands exactly on its end value.
  if (t <= 0.0f) return 0.0f;
  // Some formulas miss the end points: OutExpo at 1 would give 1 - 2^-10, about 0.999.
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * Mathf::PI / 2.0f);
    case Ease::OutSine: return std::sin(t * Mathf::PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo: return InOutExpo(t);
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: return InOutBack(t);
    // The in-bounce is the out-bounce mirrored in both time and value; the in-out form plays each
    // at double speed and half height.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
  }
  // Reached only by a value that matches no enumerator, which then eases linearly.
  return t;
}

}  // namespace engine
