#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace engine {

// How a tweenable value maps onto the up-to-four double components a tween
// interpolates. Doubles keep 64-bit counters (coins) exact well past 2^24.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static constexpr int kDims = 1;
  static void Write(float v, double* out) { out[0] = v; }
  static float Read(const double* in) { return static_cast<float>(in[0]); }
};

// Integers round to the nearest value on every step.
template <>
struct TweenValue<int> {
  static constexpr int kDims = 1;
  static void Write(int v, double* out) { out[0] = v; }
  // lround sends halves away from zero: 2.5 reads as 3 and -2.5 as -3, where a plain cast would
  // cut 2.9 to 2.
  static int Read(const double* in) { return static_cast<int>(std::lround(in[0])); }
};

template <>
struct TweenValue<int64_t> {
  static constexpr int kDims = 1;
  static void Write(int64_t v, double* out) { out[0] = static_cast<double>(v); }
  // Near the ends of the range a double rounds past them, where llround has no answer.
  static int64_t Read(const double* in) {
    if (in[0] >= 0x1p63) return std::numeric_limits<int64_t>::max();
    if (in[0] <= -0x1p63) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::llround(in[0]));
  }
};

template <>
struct TweenValue<Vec2> {
  static constexpr int kDims = 2;
  static void Write(Vec2 v, double* out) { out[0] = v.x; out[1] = v.y; }
  static Vec2 Read(const double* in) { return {static_cast<float>(in[0]), static_cast<float>(in[1])}; }
};

template <>
struct TweenValue<Vec3> {
  static constexpr int kDims = 3;
  static void Write(Vec3 v, double* out) { out[0] = v.x; out[1] = v.y; out[2] = v.z; }
  static Vec3 Read(const double* in) {
    return {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
  }
};

template <>
struct TweenValue<Color> {
  static constexpr int kDims = 4;
  static void Write(Color v, double* out) { out[0] = v.r; out[1] = v.g; out[2] = v.b; out[3] = v.a; }
  static Color Read(const double* in) {
    return {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2]), static_cast<float>(in[3])};
  }
};

// The primary template is declared but not defined, so an unspecialised type makes this false
// instead of a compile error.
template <class T>
concept Tweenable = requires { TweenValue<T>::kDims; };

}  // namespace engine
