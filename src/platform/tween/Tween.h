#pragma once
#include <cstdint>

#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenValue.h"

namespace engine {

// A handle to one tween made by TweenManager. Small and copyable; reads as
// inactive once the tween is finished or killed.
class Tween final : public TweenHandle<Tween> {
 public:
  Tween() = default;

  // Starts from `value` instead of the value the target has when the tween starts.
  template <Tweenable T>
  Tween& From(T value) {
    double v[4]{};
    TweenValue<T>::Write(value, v);
    FromRaw(v, TweenValue<T>::kDims);
    return *this;
  }

  // Retargets the tween to a new absolute end. With snapStartValue it restarts
  // from the target's current value (elapsed back to 0); otherwise it keeps its
  // start value and playhead. A negative duration keeps the current one. The
  // value type must match the tween's (Vec3 for Move, float for MoveX...).
  template <Tweenable T>
  Tween& ChangeEndValue(T newEnd, float newDuration = -1.0f, bool snapStartValue = true) {
    double v[4]{};
    TweenValue<T>::Write(newEnd, v);
    ChangeEndRaw(v, TweenValue<T>::kDims, newDuration, snapStartValue);
    return *this;
  }

 private:
  friend class TweenManager;
  Tween(TweenManager* manager, uint32_t slot, uint32_t generation) : TweenHandle(manager, slot, generation) {}

  void FromRaw(const double* value, int dims);
  void ChangeEndRaw(const double* value, int dims, float newDuration, bool snapStart);
};

}  // namespace engine
