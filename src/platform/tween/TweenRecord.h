#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/InlineFunction.h"
#include "platform/tween/TweenOptions.h"

namespace engine {

// What a tween drives. Transform properties are read and written directly;
// Custom goes through the getter and setter it was created with.
enum class TweenProperty : uint8_t {
  None,
  Position, PositionX, PositionY,
  LocalPosition, LocalPositionX, LocalPositionY,
  Rotation, LocalRotation,
  LocalScale,
  Custom,
  Sequence,
};

enum class TweenState : uint8_t { Free, Live, Dead };

inline constexpr uint32_t kNoParent = UINT32_MAX;

// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
  float at = 0.0f;
  uint32_t slot = 0;
  uint32_t generation = 0;
  TweenCallback callback;  // set for a callback entry
};

// The parts of a tween most tweens never need, kept off the hot record. The
// block survives slot reuse so pooled tweens do not allocate it again.
struct TweenExtras {
  TweenCallback onStart;
  TweenCallback onUpdate;
  TweenCallback onComplete;
  InlineFunction<void(double*)> get;
  InlineFunction<void(const double*)> set;
  std::vector<SequenceItem> items;
  float intervalEnd = 0.0f;  // end of the last appended interval
  float lastAt = 0.0f;       // start of the last appended or inserted tween (for Join)
  float timeline = -1.0f;    // last rendered timeline position; below 0 before the start

  void Clear() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    get = nullptr;
    set = nullptr;
    items.clear();
    intervalEnd = 0.0f;
    lastAt = 0.0f;
    timeline = -1.0f;
  }
};

// The pooled state of one tween or sequence.
//
// Playhead: `delayElapsed` runs up to `delay` once; then `loop` counts finished
// runs and `pos` is the time inside the current run (0..duration).
struct TweenRecord {
  TweenState state = TweenState::Free;
  TweenProperty property = TweenProperty::None;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  uint8_t dims = 0;
  bool punch = false;
  bool relative = false;
  bool hasFrom = false;
  bool ignoreTimeScale = false;
  bool paused = false;
  bool started = false;
  bool done = false;        // reached its end inside a sequence's timeline
  bool completing = false;  // inside Complete: a callback completing it again is ignored

  uint32_t parent = kNoParent;  // slot of the owning sequence
  uint32_t bornStamp = 0;       // update pass it was created in; skipped by that pass

  int loops = 1;  // < 0: endless
  int loop = 0;
  int vibrato = 10;
  float elasticity = 1.0f;
  float duration = 0.0f;
  float delay = 0.0f;
  float delayElapsed = 0.0f;
  float pos = 0.0f;

  Ref<Object> target;
  std::array<double, 4> from{};
  std::array<double, 4> to{};
  std::unique_ptr<TweenExtras> extras;
  std::array<double, 4> endValue{};  // as requested; `to` is resolved from it at the start (cold)

  TweenExtras& Extras() {
    if (!extras) extras = std::make_unique<TweenExtras>();
    return *extras;
  }
  bool isSequence() const { return property == TweenProperty::Sequence; }
  bool nested() const { return parent != kNoParent; }
  int loopCount() const { return loops < 0 ? 1 : loops; }
};

}  // namespace engine
