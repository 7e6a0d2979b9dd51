#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/object/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/InlineFunction.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/TweenStore.h"
#include "platform/tween/TweenValue.h"

namespace engine {

class Transform;

// Owns and advances every tween of an engine.
//
// A tween starts on its first update after creation (tweens made during the
// tween pass itself wait for the next frame), reads its start value then
// (after its delay), and eases with kDefaultEase (OutQuad) unless told
// otherwise. It advances with the scaled frame time, or the unscaled one after
// SetUpdate(true). A tween whose target is freed dies silently, without
// callbacks. Creating, killing, pausing or completing tweens from inside any
// tween callback is safe.
class TweenManager {
 public:
  // A custom tween's getter and setter; each is wrapped once more inside the
  // tween record, so they get less room than a record's callbacks.
  template <class T>
  using Getter = InlineFunction<T(), 32>;
  template <class T>
  using Setter = InlineFunction<void(T), 32>;

  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // World position.
  Tween Move(Transform& target, Vec3 end, float duration);
  Tween MoveX(Transform& target, float end, float duration);
  Tween MoveY(Transform& target, float end, float duration);
  Tween LocalMove(Transform& target, Vec3 end, float duration);
  Tween LocalMoveX(Transform& target, float end, float duration);
  Tween LocalMoveY(Transform& target, float end, float duration);
  // The z angle in degrees (world or local); see RotateMode.
  Tween Rotate(Transform& target, float degrees, float duration, RotateMode mode = RotateMode::Fast);
  Tween LocalRotate(Transform& target, float degrees, float duration, RotateMode mode = RotateMode::Fast);
  // Local scale.
  Tween Scale(Transform& target, Vec3 end, float duration);
  Tween Scale(Transform& target, float end, float duration);

  // A value reached through a getter and a setter (float, int, int64_t, Vec2,
  // Vec3, Color). `target` is what the tween belongs to: it dies with it and
  // Kill(target) stops it. T comes from `end`; write To<float>(...) to force it.
  template <Tweenable T>
  Tween To(Object& target, std::type_identity_t<Getter<T>> getter,
           std::type_identity_t<Setter<T>> setter, T end, float duration) {
    if (!getter || !setter) return {};
    using V = TweenValue<T>;
    double e[4]{};
    V::Write(end, e);
    return CreateCustom(
        target, V::kDims, [get = std::move(getter)](double* out) mutable { V::Write(get(), out); },
        [set = std::move(setter)](const double* in) mutable { set(V::Read(in)); }, e, duration);
  }
  // An alpha fade for whatever renders `target` (sprite, image, text, canvas group).
  Tween Fade(Object& target, Getter<float> getAlpha, Setter<float> setAlpha, float endAlpha,
             float duration);

  // A damped shake around the current value that ends where it started:
  // `vibrato` swings (half-cycles), `elasticity` 0..1 how far the swings back go.
  Tween PunchPosition(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  Tween PunchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  Tween PunchRotation(Transform& target, float degrees, float duration, int vibrato = 10, float elasticity = 1.0f);

  Sequence CreateSequence();

  // Every tween of `target` (a Transform, or the object passed to To), nested
  // ones included; with complete, top-level ones first jump to their end and
  // fire OnComplete. Returns how many were killed.
  int Kill(const Object& target, bool complete = false);
  int KillAll(bool complete = false);
  // Pauses the tweens that exist now; tweens created afterwards still run.
  // Returns those it stopped that were playing, so exactly these can play
  // again (a pause opened over a cut-scene resumes into it).
  std::vector<TweenControl> PauseAll();
  void PlayAll();
  void Play(const std::vector<TweenControl>& tweens);
  int TweensOf(const Object& target) const;
  bool IsTweening(const Object& target) const { return TweensOf(target) > 0; }
  // Live tweens and sequences, nested ones included.
  int ActiveCount() const { return static_cast<int>(store_.liveCount()); }

  // The tween pass of a frame, called by the engine.
  void Update(float scaledDelta, float unscaledDelta);

 private:
  friend class TweenControl;
  friend class Tween;
  friend class Sequence;

  uint32_t NewRecord(const Object* target, TweenProperty property, int dims, const double* end, float duration);
  Tween MakeTween(uint32_t slot) { return Tween(this, slot, store_.generation(slot)); }
  Tween TransformTween(Transform& target, TweenProperty property, Vec3 end, int dims, float duration);
  Tween RotationTween(Transform& target, TweenProperty property, float degrees, float duration, RotateMode mode);
  Tween Punch(Transform& target, TweenProperty property, Vec3 punch, int dims, float duration, int vibrato,
              float elasticity);
  Tween CreateCustom(Object& target, int dims, InlineFunction<void(double*)> get,
                     InlineFunction<void(const double*)> set, const double* end, float duration);
  // Visits the live top-level records that exist now (not those made by the visit).
  template <class F>
  void ForEachTopLevel(F&& visit);

  TweenStore store_;
  TweenPlayer player_{store_};
};

}  // namespace engine
