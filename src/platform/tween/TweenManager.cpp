/*
 * Creates tweens and sequences as records in a store, and runs bulk operations and the frame
 * update over them through the player. The factories fill a slot with NewRecord and return a
 * handle that pairs the slot with its generation. Loops that call the player hold a BusyScope and
 * fix their count beforehand, because callbacks may create or kill tweens meanwhile. Nested tweens
 * get no time from Update directly; it advances their outermost sequence instead.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/object/Transform.h"

namespace engine {

uint32_t TweenManager::NewRecord(const Object* target, TweenProperty property, int dims, const double* end,
                                 float duration) {
  const uint32_t slot = store_.Acquire();
  TweenRecord& r = store_.at(slot);
  r.property = property;
  r.target = Ref<Object>(const_cast<Object*>(target));
  r.dims = static_cast<uint8_t>(dims);
  // A sequence passes no end. Otherwise end must hold at least dims values, and dims must fit
  // endValue.
  if (end) std::copy(end, end + dims, r.endValue.begin());
  r.duration = std::max(0.0f, duration);
  return slot;
}

Tween TweenManager::TransformTween(Transform& target, TweenProperty property, Vec3 end, int dims, float duration) {
  // Only the first dims values are stored, so dims may be at most 3 here. A one-value tween
  // therefore passes its number in x whatever axis it drives: MoveY to 5 passes {5, 0} with dims
  // 1, and the property selects y.
  const double e[3] = {end.x, end.y, end.z};
  return MakeTween(NewRecord(&target, property, dims, e, duration));
}

Tween TweenManager::RotationTween(Transform& target, TweenProperty property, float degrees, float duration,
                                  RotateMode mode) {
  Tween tween = TransformTween(target, property, Vec3{degrees, 0.0f}, 1, duration);
  store_.at(tween.slot_).rotateMode = mode;
  return tween;
}

Tween TweenManager::Punch(Transform& target, TweenProperty property, Vec3 punch, int dims, float duration,
                          int vibrato, float elasticity) {
  Tween tween = TransformTween(target, property, punch, dims, duration);
  TweenRecord& r = store_.at(tween.slot_);
  // For a punch the end value is the punch vector, not a destination. With vibrato 1, PunchWave at
  // progress 0.5 is 1 * (1 - 0.5) = 0.5, half the vector, and it is back at 0 when the tween ends.
  r.punch = true;
  r.vibrato = vibrato;
  r.elasticity = elasticity;
  return tween;
}

Tween TweenManager::Move(Transform& target, Vec3 end, float duration) {
  return TransformTween(target, TweenProperty::Position, end, 3, duration);
}
Tween TweenManager::MoveX(Transform& target, float end, float duration) {
  return TransformTween(target, TweenProperty::PositionX, Vec3{end, 0.0f}, 1, duration);
}
Tween TweenManager::MoveY(Transform& target, float end, float duration) {
  return TransformTween(target, TweenProperty::PositionY, Vec3{end, 0.0f}, 1, duration);
}
Tween TweenManager::LocalMove(Transform& target, Vec3 end, float duration) {
  return TransformTween(target, TweenProperty::LocalPosition, end, 3, duration);
}
Tween TweenManager::LocalMoveX(Transform& target, float end, float duration) {
  return TransformTween(target, TweenProperty::LocalPositionX, Vec3{end, 0.0f}, 1, duration);
}
Tween TweenManager::LocalMoveY(Transform& target, float end, float duration) {
  return TransformTween(target, TweenProperty::LocalPositionY, Vec3{end, 0.0f}, 1, duration);
}
Tween TweenManager::Rotate(Transform& target, float degrees, float duration, RotateMode mode) {
  return RotationTween(target, TweenProperty::Rotation, degrees, duration, mode);
}
Tween TweenManager::LocalRotate(Transform& target, float degrees, float duration, RotateMode mode) {
  return RotationTween(target, TweenProperty::LocalRotation, degrees, duration, mode);
}
Tween TweenManager::Scale(Transform& target, Vec3 end, float duration) {
  return TransformTween(target, TweenProperty::LocalScale, end, 3, duration);
}
Tween TweenManager::Scale(Transform& target, float end, float duration) {
  return Scale(target, Vec3{end, end, end}, duration);
}

Tween TweenManager::Fade(Object& target, Getter<float> getAlpha, Setter<float> setAlpha,
                         float endAlpha, float duration) {
  return To<float>(target, std::move(getAlpha), std::move(setAlpha), endAlpha, duration);
}

Tween TweenManager::PunchPosition(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(target, TweenProperty::LocalPosition, punch, 3, duration, vibrato, elasticity);
}
Tween TweenManager::PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(target, TweenProperty::LocalScale, punch, 3, duration, vibrato, elasticity);
}
Tween TweenManager::PunchRotation(Transform& target, float degrees, float duration, int vibrato, float elasticity) {
  return Punch(target, TweenProperty::LocalRotation, Vec3{degrees, 0.0f}, 1, duration, vibrato, elasticity);
}

// get and set exchange the value as an array of dims doubles, laid out like end, so one kind of
// record serves different value types. The target is what Kill and TweensOf find the tween by.
Tween TweenManager::CreateCustom(Object& target, int dims, InlineFunction<void(double*)> get,
                                 InlineFunction<void(const double*)> set, const double* end, float duration) {
  const uint32_t slot = NewRecord(&target, TweenProperty::Custom, dims, end, duration);
  TweenExtras& x = store_.at(slot).Extras();
  x.get = std::move(get);
  x.set = std::move(set);
  return MakeTween(slot);
}

Sequence TweenManager::CreateSequence() {
  const uint32_t slot = NewRecord(nullptr, TweenProperty::Sequence, 0, nullptr, 0.0f);
  TweenRecord& r = store_.at(slot);
  // The default OutQuad would bend the whole timeline on top of each child's own ease: halfway
  // through, it would already stand at 0.75 of its length.
  r.ease = Ease::Linear;
  // Creates the extras even before an item is added. PlayImpl checks that they exist before it
  // treats a sequence as empty and completes it.
  r.Extras();
  return Sequence(this, slot, store_.generation(slot));
}

template <class F>
void TweenManager::ForEachTopLevel(F&& visit) {
  TweenStore::BusyScope busy(store_);
  const size_t n = store_.order().size();
  for (size_t k = 0; k < n; ++k) {
    // The slot is read by index each time because the order may grow during visit. This relies on
    // the first n entries keeping their places while the store is busy. The state is checked on
    // arrival, so a tween killed by an earlier visit is skipped.
    const uint32_t slot = store_.order()[k];
    const TweenRecord& r = store_.at(slot);
    if (r.state == TweenState::Live && !r.nested()) visit(slot, store_.at(slot));
  }
}

int TweenManager::Kill(const Object& target, bool complete) {
  TweenStore::BusyScope busy(store_);
  // Taken before any callback runs: completing a tween may destroy the target, and the loop then
  // compares handles without touching the object.
  const Handle handle = target.handle();
  int killed = 0;
  const size_t n = store_.order().size();
  for (size_t k = 0; k < n; ++k) {
    const uint32_t slot = store_.order()[k];
    const TweenRecord& r = store_.at(slot);
    // Unlike KillAll, this also reaches tweens nested in sequences. For a target with one free and
    // one nested tween it returns 2, and with complete set only the free one jumps to its end.
    if (r.state != TweenState::Live || r.isSequence() || r.target.handle() != handle) continue;
    ++killed;
    if (complete && !r.nested()) {
      player_.Complete(slot);
    } else {
      player_.Kill(slot);
    }
  }
  return killed;
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  ForEachTopLevel([&](uint32_t slot, TweenRecord&) {
    // Counts top-level entries only: a sequence with three children adds 1.
    ++killed;
    if (complete) {
      player_.Complete(slot);
    } else {
      player_.Kill(slot);
    }
  });
  return killed;
}

std::vector<TweenControl> TweenManager::PauseAll() {
  std::vector<TweenControl> stopped;
  ForEachTopLevel([&](uint32_t slot, TweenRecord& r) {
    // Lists only what was running, so giving the list to Play later leaves tweens alone that were
    // paused before. The generation makes entries that ended in between harmless.
    if (!r.paused) stopped.push_back(TweenControl(this, slot, store_.generation(slot)));
    r.paused = true;
  });
  return stopped;
}

void TweenManager::Play(const std::vector<TweenControl>& tweens) {
  // Goes through PlayImpl, so an empty sequence completes here, whereas PlayAll only clears the
  // paused flag.
  for (TweenControl tween : tweens) tween.PlayImpl();
}

void TweenManager::PlayAll() {
  ForEachTopLevel([](uint32_t, TweenRecord& r) { r.paused = false; });
}

int TweenManager::TweensOf(const Object& target) const {
  const Handle handle = target.handle();
  int count = 0;
  for (uint32_t slot : store_.order()) {
    const TweenRecord& r = store_.at(slot);
    // Paused and nested tweens count too.
    if (r.state == TweenState::Live && !r.isSequence() && r.target.handle() == handle) ++count;
  }
  return count;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  if (store_.updating()) return;  // a callback cannot run a pass inside a pass
  TweenStore::BusyScope busy(store_);
  const uint32_t pass = store_.BeginPass();
  // Time does not run backwards here: a negative delta counts as 0.
  scaledDelta = std::max(0.0f, scaledDelta);
  unscaledDelta = std::max(0.0f, unscaledDelta);
  const size_t n = store_.order().size();
  for (size_t k = 0; k < n; ++k) {
    const uint32_t slot = store_.order()[k];
    const TweenRecord& r = store_.at(slot);
    // A nested tween advanced here would move twice, once more through its sequence. One born in
    // this pass waits for the next, so it is not charged for a frame that began before it existed.
    if (r.state != TweenState::Live || r.nested() || r.paused || r.bornStamp == pass) continue;
    // At time scale 0 the engine's scaled step is 0 while the unscaled one stays 1/60 s, so only
    // tweens set to ignore the time scale move on.
    player_.Advance(slot, r.ignoreTimeScale ? unscaledDelta : scaledDelta);
  }
  store_.EndPass();
}

}  // namespace engine
