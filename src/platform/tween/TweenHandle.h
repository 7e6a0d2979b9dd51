#pragma once
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenControl.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

// The fluent setters shared by Tween and Sequence; each returns the handle so
// calls chain. Settings that shape the start (delay, relative) only apply
// before the tween has started. Callbacks are optional and run only when set;
// do not replace a callback from inside itself.
template <class Self>
class TweenHandle : public TweenControl {
 public:
  Self& SetEase(Ease ease) {
    if (TweenRecord* r = record()) r->ease = ease;
    return self();
  }
  Self& SetDelay(float seconds) {
    if (TweenRecord* r = record(); r && !r->started) r->delay = std::max(0.0f, seconds);
    return self();
  }
  // count < 0 loops endlessly; 0 counts as 1.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    if (TweenRecord* r = record()) {
      r->loops = count < 0 ? -1 : std::max(1, count);
      r->loopType = type;
    }
    return self();
  }
  // true: advance with the unscaled frame time (runs at time scale 0).
  Self& SetUpdate(bool ignoreTimeScale) {
    if (TweenRecord* r = record()) r->ignoreTimeScale = ignoreTimeScale;
    return self();
  }
  // The end value is an offset added to the value at the start.
  Self& SetRelative(bool relative = true) {
    if (TweenRecord* r = record(); r && !r->started) r->relative = relative;
    return self();
  }
  Self& OnStart(TweenCallback callback) { return SetCallback(&TweenExtras::onStart, std::move(callback)); }
  Self& OnUpdate(TweenCallback callback) { return SetCallback(&TweenExtras::onUpdate, std::move(callback)); }
  Self& OnComplete(TweenCallback callback) {
    return SetCallback(&TweenExtras::onComplete, std::move(callback));
  }
  Self& Pause() {
    PauseImpl();
    return self();
  }
  Self& Play() {
    PlayImpl();
    return self();
  }

 protected:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, uint32_t slot, uint32_t generation) : TweenControl(manager, slot, generation) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
  Self& SetCallback(TweenCallback TweenExtras::*field, TweenCallback callback) {
    if (TweenRecord* r = record()) r->Extras().*field = std::move(callback);
    return self();
  }
};

}  // namespace engine
