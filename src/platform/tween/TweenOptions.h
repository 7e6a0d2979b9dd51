#pragma once
#include <cstdint>

namespace engine {

// How a tween repeats after its first run.
enum class LoopType : uint8_t {
  Restart,      // jump back to the start value and run again
  Yoyo,         // run backwards, then forwards again
  Incremental,  // each run continues from where the last ended (start + n * change)
};

// How a rotation tween reads its end angle (degrees about z).
enum class RotateMode : uint8_t {
  Fast,           // absolute angle, reached along the shorter arc
  FastBeyond360,  // absolute angle taken literally: 720 turns twice from 0
  LocalAxisAdd,   // added to the angle at the start (a relative spin)
};

}  // namespace engine
