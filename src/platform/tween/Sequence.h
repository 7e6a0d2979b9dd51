#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/TweenHandle.h"

namespace engine {

// A handle to a timeline of tweens, intervals and callbacks that plays as one
// tween. Items are added before the sequence starts (it starts on its first
// update); a tween added to it is owned by it from then on: it no longer runs
// on its own, its pause and time-scale settings are the sequence's, and it dies
// with the sequence. Only a fresh top-level tween (not started, not already in
// a sequence, not this sequence or one holding it) is accepted.
//
// Loops: Restart and Incremental replay the timeline from its start (an
// Incremental sequence does not add up); Yoyo plays it backwards. Callbacks of
// the timeline and of nested tweens fire on forward passes only. A nested tween
// that loops endlessly plays one run. The ease shapes the whole timeline
// (Linear by default). An empty sequence completes as soon as it is played.
class Sequence final : public TweenHandle<Sequence> {
 public:
  Sequence() = default;

  // At the end of everything added so far.
  Sequence& Append(const TweenControl& tween);
  // At the same time as the last appended, inserted or prepended tween.
  Sequence& Join(const TweenControl& tween);
  Sequence& Insert(float time, const TweenControl& tween);
  // At time 0, pushing everything else later by the tween's length.
  Sequence& Prepend(const TweenControl& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float time, TweenCallback callback);

 private:
  friend class TweenManager;
  Sequence(TweenManager* manager, uint32_t slot, uint32_t generation) : TweenHandle(manager, slot, generation) {}

  enum class Placement : uint8_t { Append, Join, Insert, Prepend };

  // The sequence's record while it can still take items.
  TweenRecord* Open() const;
  void Add(const TweenControl& tween, Placement where, float time);
  void Shift(TweenRecord& seq, float by);
  bool Holds(const TweenControl& tween) const;
};

}  // namespace engine
