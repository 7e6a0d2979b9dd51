/*
 * Resolves a handle to its live record, then queries or controls the tween through it. Each
 * operation looks the record up afresh, so a default or outdated handle yields false, 0 or no
 * effect. Nested tweens cannot be paused, played or completed alone, because their sequence drives
 * them.
 */
#include "platform/tween/TweenControl.h"

#include <algorithm>
#include <limits>

#include "platform/tween/TweenManager.h"

namespace engine {

TweenRecord* TweenControl::record() const { return manager_ ? manager_->store_.Find(slot_, generation_) : nullptr; }

bool TweenControl::IsActive() const { return record() != nullptr; }

bool TweenControl::IsPlaying() const {
  const TweenRecord* r = record();
  if (!r) return false;
  while (r->nested()) r = &manager_->store_.at(r->parent);
  return !r->paused;
}

float TweenControl::Duration(bool includeLoops) const {
  const TweenRecord* r = record();
  if (!r) return 0.0f;
  const float run = manager_->player_.OneRun(*r);
  if (!includeLoops) return run;
  // Three loops of a 0.5 s run give 1.5; a negative loop count means endless.
  return r->loops < 0 ? std::numeric_limits<float>::infinity() : run * static_cast<float>(r->loops);
}

float TweenControl::Elapsed(bool includeLoops) const {
  const TweenRecord* r = record();
  if (!r || !r->started) return 0.0f;
  // A run that ended a little before its time starts the next one slightly below 0.
  const float pos = std::max(r->pos, 0.0f);
  // In loop 2 (counted from 0) of a 0.5 s tween, with the playhead at 0.1, this gives 2 * 0.5 +
  // 0.1 = 1.1.
  return includeLoops ? static_cast<float>(r->loop) * r->duration + pos : pos;
}

void TweenControl::Kill(bool complete) {
  const TweenRecord* r = record();
  if (!r) return;
  if (complete && !r->nested()) {
    manager_->player_.Complete(slot_);
  } else {
    manager_->player_.Kill(slot_);
  }
}

void TweenControl::Complete() {
  if (const TweenRecord* r = record(); r && !r->nested()) manager_->player_.Complete(slot_);
}

void TweenControl::PauseImpl() {
  if (TweenRecord* r = record(); r && !r->nested()) r->paused = true;
}

void TweenControl::PlayImpl() {
  TweenRecord* r = record();
  if (!r || r->nested()) return;
  r->paused = false;
  // The SequenceEnd test is needed besides the item test: a sequence made only of an interval has
  // no items but still has time to play. A delay also keeps the sequence waiting for normal
  // updates.
  const bool empty = r->isSequence() && !r->started && r->delay <= 0.0f && r->extras && r->extras->items.empty() &&
                     manager_->player_.SequenceEnd(*r) <= 0.0f;
  if (empty) manager_->player_.Complete(slot_);
}

}  // namespace engine
