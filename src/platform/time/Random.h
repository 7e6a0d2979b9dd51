#pragma once
#include <cstdint>

namespace engine {

// Seeded uniform random numbers, identical on every platform (xoshiro128**).
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float value();
  uint32_t NextU32();

 private:
  uint32_t s_[4];
};

}  // namespace engine
