#include "platform/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/tween/PunchWave.h"
#include "platform/tween/TweenAccess.h"

namespace engine {
namespace {

struct Playhead {
  int loop;
  float pos;
};

// A sequence whose runs are tiny next to the frame walks at most this many
// runs per step (each walk runs its items' callbacks); the rest are skipped.
constexpr int kMaxLoopWalk = 64;

// A point on a tween's time (the end of its delay or of a run, a sequence
// item's start or end, a callback's place) is reached on the frame nearest
// to it: within half a frame. Frame times add up to a hair under a whole
// number of frames, so an exact test would end a 2 s move on frame 121. The
// time past a point, or short of it, carries on into what follows, so loops
// and sequences keep their exact length however their steps fall on frames.
constexpr float kReach = Time::kFrameStep * 0.5f;

bool Reached(float time, float point) { return time >= point - kReach; }

// Where a time falls among runs of `duration`, counting a run as ended within
// reach of its end; the position may be short of 0 by what the run is owed.
Playhead Split(float time, float duration) {
  const float runs = std::min(std::floor((time + kReach) / duration), 1e6f);
  return {static_cast<int>(runs), Mathf::Clamp(time - runs * duration, -kReach, duration)};
}

bool TargetGone(const TweenRecord& r) { return !r.isSequence() && !r.target; }

// The last run stops with pos at duration, while earlier runs roll over into the next. A
// zero-length tween counts as ended even when it loops endlessly.
bool AtEnd(const TweenRecord& r) {
  return r.duration <= 0.0f || (r.loops >= 0 && r.loop >= r.loops - 1 && r.pos >= r.duration);
}

// The playhead dt later. A zero-length tween is at its end at once.
Playhead Stepped(const TweenRecord& r, float dt) {
  const int last = r.loops - 1;
  if (r.duration <= 0.0f) return {r.loops < 0 ? r.loop : last, 0.0f};
  const float pos = r.pos + dt;
  if (!Reached(pos, r.duration)) return {r.loop, pos};
  const Playhead next = Split(pos, r.duration);
  if (r.loops >= 0 && r.loop + next.loop > last) return {last, r.duration};
  return {r.loop + next.loop, next.pos};
}

// A sequence's timeline position for a playhead: mirrored on backward yoyo
// runs and shaped by the sequence's ease.
float TimelineAt(const TweenRecord& r, int loop, float pos) {
  if (r.duration <= 0.0f) return 0.0f;
  const bool backward = r.loopType == LoopType::Yoyo && (loop & 1) != 0;
  const float base = Mathf::Clamp(backward ? r.duration - pos : pos, 0.0f, r.duration);
  return Mathf::Clamp(EaseValue(r.ease, base / r.duration) * r.duration, 0.0f, r.duration);
}

}  // namespace

void TweenPlayer::Advance(uint32_t slot, float dt) {
  TweenRecord& r = store_.at(slot);
  const uint32_t gen = store_.generation(slot);
  // Once running, reading or writing the value finds a freed target; during the delay nothing does.
  if (r.delayElapsed < r.delay) {
    if (TargetGone(r)) return Kill(slot);
    r.delayElapsed += dt;
    if (!Reached(r.delayElapsed, r.delay)) return;
    dt = r.delayElapsed - r.delay;  // below 0 when the delay ended a little early: owed to the run
    r.delayElapsed = r.delay;
  }
  if (!r.started && !Start(slot)) return;
  const Playhead next = Stepped(r, dt);
  if (!MoveTo(slot, next.loop, next.pos)) return;
  if (!Fire(slot, gen, &TweenExtras::onUpdate)) return;
  if (AtEnd(r)) Finish(slot);
}

void TweenPlayer::Complete(uint32_t slot) {
  TweenStore::BusyScope busy(store_);
  TweenRecord& r = store_.at(slot);
  const uint32_t gen = store_.generation(slot);
  if (r.completing) return;
  if (TargetGone(r)) return Kill(slot);
  r.completing = true;
  if (!r.started) {
    r.delayElapsed = r.delay;
    if (!Start(slot)) return;
  }
  const int last = r.loops < 0 ? r.loop : r.loops - 1;
  if (!MoveTo(slot, last, r.duration)) return;
  if (!Fire(slot, gen, &TweenExtras::onUpdate)) return;
  Finish(slot);
}

void TweenPlayer::Kill(uint32_t slot) {
  TweenStore::BusyScope busy(store_);
  TweenRecord& r = store_.at(slot);
  // A second Kill of a dead record does nothing. Nested records go first, matched by generation so
  // that a stale item cannot kill a newer tween in the same slot.
  if (r.state != TweenState::Live) return;
  if (r.isSequence() && r.extras)
    for (const SequenceItem& item : r.extras->items)
      if (!item.callback && store_.Alive(item.slot, item.generation)) Kill(item.slot);
  store_.Release(slot);
}

void TweenPlayer::ChangeEnd(uint32_t slot, const double* value, int dims, float newDuration, bool snapStart) {
  TweenStore::BusyScope busy(store_);
  TweenRecord& r = store_.at(slot);
  if (r.isSequence() || r.punch || dims != r.dims) return;
  std::copy(value, value + dims, r.endValue.begin());
  // The new end is absolute, whatever the tween was created with.
  r.relative = false;
  // LocalAxisAdd would add the new angle to the start in ResolveEnd; FastBeyond360 takes it
  // literally.
  if (r.rotateMode == RotateMode::LocalAxisAdd) r.rotateMode = RotateMode::FastBeyond360;
  if (newDuration >= 0.0f) r.duration = newDuration;
  if (!r.started) return;
  // A nested tween is not snapped, because its parent's timeline decides its playhead.
  if (snapStart && !r.nested()) {
    if (!ReadTweenValue(r, r.from.data())) return Kill(slot);
    r.loop = 0;
    r.pos = 0.0f;
  }
  ResolveEnd(r);
}

void TweenPlayer::SetFrom(uint32_t slot, const double* value, int dims) {
  TweenRecord& r = store_.at(slot);
  if (r.isSequence() || dims != r.dims) return;
  std::copy(value, value + dims, r.from.begin());
  // Makes CaptureStart keep this value instead of reading the target, except for a punch, which
  // reads it anyway.
  r.hasFrom = true;
  if (r.started) ResolveEnd(r);
}

float TweenPlayer::OneRun(const TweenRecord& r) const {
  return r.isSequence() && !r.started ? SequenceEnd(r) : r.duration;
}

float TweenPlayer::Span(const TweenRecord& r) const {
  // A delay of 0.5 and three runs of 1 give 3.5.
  return r.delay + OneRun(r) * static_cast<float>(r.loopCount());
}

float TweenPlayer::SequenceEnd(const TweenRecord& seq) const {
  if (!seq.extras) return 0.0f;
  float end = seq.extras->intervalEnd;
  for (const SequenceItem& item : seq.extras->items) {
    float itemEnd = item.at;
    if (!item.callback) {
      const TweenRecord* child = store_.Find(item.slot, item.generation);
      // A nested tween killed before the sequence is measured adds no length.
      if (!child) continue;
      itemEnd += Span(*child);
    }
    end = std::max(end, itemEnd);
  }
  return end;
}

bool TweenPlayer::Start(uint32_t slot) {
  TweenRecord& r = store_.at(slot);
  const uint32_t gen = store_.generation(slot);
  r.started = true;
  if (r.isSequence()) {
    LockSequence(r);
  } else if (!CaptureStart(slot)) {
    return false;
  }
  return Fire(slot, gen, &TweenExtras::onStart);
}

bool TweenPlayer::CaptureStart(uint32_t slot) {
  TweenRecord& r = store_.at(slot);
  const uint32_t gen = store_.generation(slot);
  if (!r.hasFrom || r.punch) {
    const bool read = ReadTweenValue(r, r.from.data());
    if (!store_.Alive(slot, gen)) return false;
    if (!read) {
      Kill(slot);
      return false;
    }
  }
  ResolveEnd(r);
  return true;
}

void TweenPlayer::ResolveEnd(TweenRecord& r) {
  r.to = r.endValue;
  // A punch keeps its raw offset in `to`, which Render scales by the wave.
  if (r.punch) return;
  const bool rotation = IsRotation(r.property);
  if (r.relative || (rotation && r.rotateMode == RotateMode::LocalAxisAdd)) {
    for (int d = 0; d < r.dims; ++d) r.to[d] = r.from[d] + r.endValue[d];
  } else if (rotation && r.rotateMode == RotateMode::Fast) {
    // From 350 to 10 the shorter arc is +20, so `to` becomes 370.
    r.to[0] = r.from[0] + Mathf::DeltaAngle(static_cast<float>(r.from[0]), static_cast<float>(r.endValue[0]));
  }
}

void TweenPlayer::LockSequence(TweenRecord& seq) {
  TweenExtras& x = seq.Extras();
  // A stable insertion sort in place: std::stable_sort asks the heap for a
  // buffer at every start, and a sequence holds a handful of items.
  const auto earlier = [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; };
  for (auto it = x.items.begin(); it != x.items.end(); ++it)
    std::rotate(std::upper_bound(x.items.begin(), it, *it, earlier), it, it + 1);
  seq.duration = SequenceEnd(seq);
  x.timeline = -1.0f;
}

bool TweenPlayer::MoveTo(uint32_t slot, int loop, float pos) {
  TweenRecord& r = store_.at(slot);
  if (r.isSequence()) return MoveSequence(slot, loop, pos);
  r.loop = loop;
  r.pos = pos;
  return Render(slot);
}

bool TweenPlayer::MoveSequence(uint32_t slot, int loop, float pos) {
  TweenRecord& r = store_.at(slot);
  TweenExtras& x = r.Extras();
  if (loop < r.loop) {
    r.loop = loop;  // only a parent running backwards gets here: jump
  } else if (loop - r.loop > kMaxLoopWalk) {
    r.loop = loop - kMaxLoopWalk;
  }
  // Plays each finished run to its end before entering the next, so that no callback is missed.
  // With duration 1 and a linear ease, going from 0.8 to 0.3 of the next run steps to 1, rewinds
  // to 0, then plays from -1 to 0.3. Yoyo skips the rewind because its next run starts where this
  // one ended.
  while (r.loop < loop) {
    if (!TimelineTo(slot, TimelineAt(r, r.loop, r.duration))) return false;
    ++r.loop;
    if (r.loopType != LoopType::Yoyo && !TimelineTo(slot, 0.0f)) return false;  // rewind the items
    const bool forwardRun = r.loopType != LoopType::Yoyo || (r.loop & 1) == 0;
    if (forwardRun) x.timeline = -1.0f;  // callbacks at time 0 fire again
  }
  r.pos = pos;
  return TimelineTo(slot, TimelineAt(r, loop, pos));
}

bool TweenPlayer::Render(uint32_t slot) {
  TweenRecord& r = store_.at(slot);
  const uint32_t gen = store_.generation(slot);
  float t = r.duration > 0.0f ? Mathf::Clamp(r.pos / r.duration, 0.0f, 1.0f) : 1.0f;
  if (r.loopType == LoopType::Yoyo && (r.loop & 1) != 0) t = 1.0f - t;
  const double eased = EaseValue(r.ease, t);
  std::array<double, 4> value{};
  if (r.punch) {
    const double wave = PunchWave(static_cast<float>(eased), r.vibrato, r.elasticity);
    for (int d = 0; d < r.dims; ++d) value[d] = r.from[d] + r.to[d] * wave;
  } else {
    const double runs = r.loopType == LoopType::Incremental ? r.loop : 0;
    for (int d = 0; d < r.dims; ++d) value[d] = r.from[d] + (r.to[d] - r.from[d]) * (runs + eased);
    // The shorter arc may end on an equivalent angle (370 for 10): land on the one asked for.
    if (eased == 1.0 && runs == 0 && IsRotation(r.property) && r.rotateMode == RotateMode::Fast && !r.relative)
      value[0] = r.endValue[0];
  }
  if (!WriteTweenValue(r, value.data())) {
    Kill(slot);
    return false;
  }
  return store_.Alive(slot, gen);
}

bool TweenPlayer::TimelineTo(uint32_t slot, float t) {
  TweenRecord& r = store_.at(slot);
  const uint32_t gen = store_.generation(slot);
  TweenExtras& x = r.Extras();
  const float prev = x.timeline;
  x.timeline = t;
  const bool forward = t >= prev;
  const size_t n = x.items.size();
  for (size_t k = 0; k < n; ++k) {
    const SequenceItem& item = x.items[forward ? k : n - 1 - k];
    if (!StepItem(slot, gen, item, prev, t, forward)) return false;
  }
  return true;
}

bool TweenPlayer::StepItem(uint32_t seq, uint32_t seqGeneration, const SequenceItem& item, float prev, float t,
                           bool forward) {
  if (item.callback) {
    // Callbacks fire on forward passes only, once per crossing.
    if (forward && !Reached(prev, item.at) && Reached(t, item.at)) {
      TweenStore::BusyScope busy(store_);
      item.callback();
    }
  } else if (store_.Alive(item.slot, item.generation)) {
    GotoLocal(item.slot, t - item.at, forward);
  }
  return store_.Alive(seq, seqGeneration);
}

void TweenPlayer::GotoLocal(uint32_t slot, float local, bool forward) {
  TweenRecord& c = store_.at(slot);
  const uint32_t gen = store_.generation(slot);
  const float run = local - c.delay;
  if (!Reached(run, 0.0f)) {
    // Before its place on the timeline: back to its start if it had moved.
    c.done = false;
    if (c.started && (c.loop != 0 || c.pos != 0.0f)) MoveTo(slot, 0, 0.0f);
    return;
  }
  if (!c.started && (!forward || !Start(slot))) return;
  const float full = c.duration * static_cast<float>(c.loopCount());
  if (c.done && Reached(run, full)) return;
  const bool atEnd = c.duration <= 0.0f || Reached(run, full);
  int loop = c.loopCount() - 1;
  float pos = c.duration;
  if (!atEnd) {
    const Playhead at = Split(run, c.duration);
    loop = at.loop;
    pos = at.pos;
  }
  if (!MoveTo(slot, loop, pos)) return;
  if (!forward) {
    c.done = atEnd && run > 0.0f;
    return;
  }
  if (!Fire(slot, gen, &TweenExtras::onUpdate)) return;
  if (!atEnd || c.done) {
    c.done = atEnd;
    return;
  }
  c.done = true;
  Fire(slot, gen, &TweenExtras::onComplete);
}

bool TweenPlayer::Fire(uint32_t slot, uint32_t generation, Callback callback) {
  TweenRecord& r = store_.at(slot);
  if (!r.extras || !(r.extras.get()->*callback)) return true;  // nothing ran, nothing changed
  {
    // The scope delays reclaiming, so a callback that kills its own tween is not destroyed while
    // it runs.
    TweenStore::BusyScope busy(store_);
    (r.extras.get()->*callback)();
  }
  return store_.Alive(slot, generation);
}

void TweenPlayer::Finish(uint32_t slot) {
  // The record dies before its OnComplete runs, so the callback sees the
  // tween inactive and a Kill(target, true) inside it cannot complete it twice.
  TweenStore::BusyScope busy(store_);
  // Still usable after Kill, because the busy scope holds back the clearing of the extras until
  // OnComplete has returned.
  TweenExtras* x = store_.at(slot).extras.get();
  Kill(slot);
  if (x && x->onComplete) x->onComplete();
}

}  // namespace engine
