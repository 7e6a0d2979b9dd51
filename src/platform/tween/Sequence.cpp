/*
 * Builds the timeline of a sequence by storing tweens and callbacks as items at offsets from its
 * start. The adding methods go through Open(), so they change nothing once the sequence has
 * started or its record is gone. The start of the last placed tween is kept in lastAt between
 * calls, which is how Join finds its place.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/tween/TweenManager.h"

namespace engine {

TweenRecord* Sequence::Open() const {
  TweenRecord* r = record();
  return r && !r->started ? r : nullptr;
}

bool Sequence::Holds(const TweenControl& tween) const {
  // True when `tween` is this sequence or one of the sequences around it.
  const TweenStore& store = manager_->store_;
  // Climbs the parent links to the outermost sequence. Accepting one of these as a child would
  // close the links into a ring, and this loop would not end.
  for (uint32_t slot = slot_;;) {
    if (slot == tween.slot_) return true;
    const TweenRecord& r = store.at(slot);
    if (!r.nested()) return false;
    slot = r.parent;
  }
}

void Sequence::Add(const TweenControl& tween, Placement where, float time) {
  TweenRecord* seq = Open();
  // A slot number means something only inside one store, so a tween of another manager is refused.
  TweenRecord* child = tween.manager_ == manager_ ? tween.record() : nullptr;
  if (!seq || !child || child->nested() || child->started || Holds(tween)) return;
  TweenPlayer& player = manager_->player_;
  TweenExtras& x = seq->Extras();
  float at = 0.0f;
  switch (where) {
    case Placement::Append: at = player.SequenceEnd(*seq); break;
    case Placement::Join: at = x.lastAt; break;
    case Placement::Insert: at = std::max(0.0f, time); break;
    // The offset stays 0 and the rest makes room: items at 0 and 0.5 move to 0.2 and 0.7 for a
    // child spanning 0.2. This must come before the child is stored, or it would be shifted too.
    case Placement::Prepend: Shift(*seq, player.Span(*child)); break;
  }
  if (where != Placement::Join) x.lastAt = at;
  child->parent = slot_;
  // Pause and Play ignore nested tweens, so a child added while paused could not be resumed
  // through its handle.
  child->paused = false;
  x.items.push_back(SequenceItem{at, tween.slot_, tween.generation_, {}});
}

void Sequence::Shift(TweenRecord& seq, float by) {
  TweenExtras& x = seq.Extras();
  for (SequenceItem& item : x.items) item.at += by;
  x.intervalEnd += by;
  x.lastAt += by;
}

Sequence& Sequence::Append(const TweenControl& tween) {
  Add(tween, Placement::Append, 0.0f);
  return *this;
}

Sequence& Sequence::Join(const TweenControl& tween) {
  Add(tween, Placement::Join, 0.0f);
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenControl& tween) {
  Add(tween, Placement::Insert, time);
  return *this;
}

Sequence& Sequence::Prepend(const TweenControl& tween) {
  Add(tween, Placement::Prepend, 0.0f);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // A gap has no item, only an end time: after content ending at 1.0, a gap of 0.5 sets 1.5.
  // lastAt stays, so a following Join still lines up with the last tween.
  if (TweenRecord* seq = Open()) seq->Extras().intervalEnd = manager_->player_.SequenceEnd(*seq) + std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (TweenRecord* seq = Open()) Shift(*seq, std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (TweenRecord* seq = Open(); seq && callback) {
    const float at = manager_->player_.SequenceEnd(*seq);
    seq->Extras().items.push_back(SequenceItem{at, 0, 0, std::move(callback)});
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
  if (TweenRecord* seq = Open(); seq && callback)
    seq->Extras().items.push_back(SequenceItem{std::max(0.0f, time), 0, 0, std::move(callback)});
  return *this;
}

}  // namespace engine
