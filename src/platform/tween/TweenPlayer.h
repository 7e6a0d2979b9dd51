#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/TweenStore.h"

namespace engine {

// Moves tweens and sequences along their timelines: starts them (capturing
// start values), renders values, walks loops, runs sequence items and fires
// callbacks. After every callback it re-checks that the record is still the
// same live tween, so callbacks may kill or create tweens freely.
class TweenPlayer {
 public:
  explicit TweenPlayer(TweenStore& store) : store_(store) {}

  // One frame step of a top-level tween or sequence.
  void Advance(uint32_t slot, float dt);
  // Jumps to the end (the end of the current run when looping endlessly),
  // fires OnUpdate and OnComplete, then releases the record.
  void Complete(uint32_t slot);
  // Releases a record and everything nested in it; no callbacks.
  void Kill(uint32_t slot);
  void ChangeEnd(uint32_t slot, const double* value, int dims, float newDuration, bool snapStart);
  void SetFrom(uint32_t slot, const double* value, int dims);

  // Length of one run (a sequence not yet started measures its items).
  float OneRun(const TweenRecord& r) const;
  // Delay plus every run; an endless tween inside a sequence counts one run.
  float Span(const TweenRecord& r) const;
  // Where a sequence's last item ends.
  float SequenceEnd(const TweenRecord& seq) const;

 private:
  using Callback = TweenCallback TweenExtras::*;

  bool Start(uint32_t slot);
  bool CaptureStart(uint32_t slot);
  static void ResolveEnd(TweenRecord& r);
  bool MoveTo(uint32_t slot, int loop, float pos);
  bool MoveSequence(uint32_t slot, int loop, float pos);
  bool Render(uint32_t slot);
  bool TimelineTo(uint32_t slot, float t);
  bool StepItem(uint32_t seq, uint32_t seqGeneration, const SequenceItem& item, float prev, float t, bool forward);
  void GotoLocal(uint32_t slot, float local, bool forward);
  bool Fire(uint32_t slot, uint32_t generation, Callback callback);
  void Finish(uint32_t slot);
  void LockSequence(TweenRecord& seq);

  TweenStore& store_;
};

}  // namespace engine
