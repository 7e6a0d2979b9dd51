/*
 * Keeps running coroutines in slots and steps each one until it finishes, is killed or loses its
 * owner. Starting one takes over its frame, records owner, object and tag, and runs the first step
 * at once. Update then makes one pass per frame, first ending entries whose objects are no longer
 * active and then resuming those whose wait is over. A step can call back into the scheduler and
 * grow the entry list, so references into the list do not survive a step, while slots and handles
 * do.
 */
#include "platform/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/app/Engine.h"
#include "platform/object/Scene.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

// Frame times add up in float steps; without slack a wait of exactly N frames
// could end one frame late.
constexpr double kTolerance = 1e-6;

// Gone from the moment it is marked for destruction: no step runs in its last frame.
bool IsLive(const Object* object) { return object && !object->IsDestroying(); }

}  // namespace

// The size is read again on each turn because destroying a frame may run routines and append
// entries.
RoutineScheduler::~RoutineScheduler() {
  for (uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].frame) End(i);
}

RoutineHandle RoutineScheduler::Run(GameObject& owner, Routine routine, std::string tag) {
  return Start(owner, owner, std::move(routine), std::move(tag));
}

RoutineHandle RoutineScheduler::Run(Component& owner, Routine routine, std::string tag) {
  return Start(owner, owner.gameObject(), std::move(routine), std::move(tag));
}

RoutineHandle RoutineScheduler::RunIfNotRunning(GameObject& owner, const std::string& tag, Routine routine) {
  return RunOnce(owner, tag, std::move(routine));
}

RoutineHandle RoutineScheduler::RunIfNotRunning(Component& owner, const std::string& tag, Routine routine) {
  return RunOnce(owner, tag, std::move(routine));
}

// When a match is found, the unused routine parameter destroys its frame on return, without a step
// having run.
template <class Owner>
RoutineHandle RoutineScheduler::RunOnce(Owner& owner, const std::string& tag, Routine routine) {
  const RoutineHandle running = Find(owner, tag);
  return running ? running : Run(owner, std::move(routine), tag);
}

RoutineHandle RoutineScheduler::Start(Object& owner, GameObject& object, Routine routine, std::string tag) {
  const Routine::Handle frame = routine.Release();
  // An empty routine, such as one already moved from, takes no slot.
  if (!frame) return {};
  const uint32_t slot = handles_.Acquire().slot;
  if (slot == entries_.size()) entries_.emplace_back();
  Entry& entry = entries_[slot];
  entry.frame = frame;
  entry.owner = Ref<Object>(owner);
  entry.object = Ref<GameObject>(object);
  entry.objectDeactivations = object.deactivations();
  entry.tag = std::move(tag);
  // A reused slot still carries old flags; PauseAll even sets paused on free slots.
  entry.paused = entry.killed = entry.running = false;
  // Taken before the first step, which may finish the routine and free the slot; the caller then
  // holds a handle that reads as not running.
  const RoutineHandle handle = HandleOf(slot);
  if (Active(entry))
    Step(slot, object.scene().engine().time());
  else
    End(slot);
  return handle;
}

RoutineHandle RoutineScheduler::Find(const Object& owner, const std::string& tag) const {
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    // A paused routine still matches, so its tag stays taken; a killed one no longer does, even
    // while its last step is running.
    if (e.frame && !e.killed && e.owner.get() == &owner && e.tag == tag && Active(e)) return HandleOf(i);
  }
  return {};
}

RoutineHandle RoutineScheduler::HandleOf(uint32_t slot) const {
  const Handle h = handles_.HandleOf(slot);
  return {h.slot, h.generation};
}

bool RoutineScheduler::Valid(RoutineHandle handle) const { return handles_.Live({handle.slot, handle.generation}); }

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return Valid(handle) && !entries_[handle.slot].killed && Active(entries_[handle.slot]);
}

void RoutineScheduler::Kill(RoutineHandle handle) {
  if (!Valid(handle)) return;
  if (entries_[handle.slot].running)
    entries_[handle.slot].killed = true;  // a frame cannot be destroyed while it runs
  else
    End(handle.slot);
}

void RoutineScheduler::KillAll(const Object& owner) {
  for (uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].frame && entries_[i].owner.get() == &owner) Kill(HandleOf(i));
}

std::vector<RoutineHandle> RoutineScheduler::PauseAll() {
  std::vector<RoutineHandle> stopped;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    // Routines already paused are left out, so a nested pause that resumes only its own list keeps
    // the outer pause in force.
    if (e.frame && !e.killed && !e.paused) stopped.push_back(HandleOf(i));
    e.paused = true;
  }
  return stopped;
}

void RoutineScheduler::Resume(const std::vector<RoutineHandle>& routines) {
  for (RoutineHandle handle : routines)
    if (Valid(handle)) entries_[handle.slot].paused = false;
}

void RoutineScheduler::ResumeAll() {
  for (Entry& e : entries_) e.paused = false;
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.frame && !e.killed; }));
}

void RoutineScheduler::Update(const Time& time) {
  // Routines run during the pass start stepping next frame.
  const auto count = static_cast<uint32_t>(entries_.size());
  for (uint32_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (!e.frame || e.running) continue;
    // Checked before the pause flag, so a paused routine also ends when its object goes.
    if (!Active(e)) {
      End(i);
    } else if (!e.paused && WaitOver(e, time)) {
      Step(i, time);
    }
  }
}

bool RoutineScheduler::Active(const Entry& entry) {
  const Ref<Object>& self = entry.frame.promise().self();
  const GameObject* object = entry.object.get();
  // The deactivation count catches an object switched off and on between two updates: started at 3
  // and now at 4, the routine ends although the object is active. A null self handle means the
  // coroutine was made without an object, which is no reason to end it.
  return IsLive(entry.owner.get()) && IsLive(object) && object->activeInHierarchy() &&
         object->deactivations() == entry.objectDeactivations &&
         (self.handle() == Handle{} || IsLive(self.get()));
}

bool RoutineScheduler::WaitOver(Entry& entry, const Time& time) {
  // Also holds back a routine started during this pass in a reused slot that the loop has yet to
  // reach.
  if (time.frameCount() <= entry.armedFrame) return false;
  switch (entry.wait.kind()) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::GameTime:
      entry.remaining -= time.deltaTime();
      break;
    case RoutineWait::Kind::UnscaledTime:
      entry.remaining -= time.unscaledDeltaTime();
      break;
  }
  // With steps of 0.02, a wait of 0.05 leaves 0.03, 0.01, then -0.01 and ends on the third frame.
  // The overshoot is not carried into the next wait.
  return entry.remaining <= kTolerance;
}

void RoutineScheduler::Step(uint32_t slot, const Time& time) {
  Routine::Handle frame = entries_[slot].frame;  // not const: libc++ 14 resumes through a non-const handle only
  entries_[slot].running = true;
  frame.resume();
  Entry& entry = entries_[slot];  // re-read: the step may have run routines and grown the list
  entry.running = false;
  if (frame.done() || entry.killed) {
    End(slot);
    return;
  }
  entry.wait = frame.promise().TakeWait();
  entry.remaining = entry.wait.seconds();
  entry.armedFrame = time.frameCount();
}

void RoutineScheduler::End(uint32_t slot) {
  Entry& entry = entries_[slot];
  Routine::Handle frame = std::exchange(entry.frame, {});
  entry.owner.Reset();
  entry.object.Reset();
  entry.tag.clear();
  // The slot is free before the frame is destroyed, so a routine started by a local's destructor
  // may take it; the entry must not be touched after that.
  handles_.Release(handles_.HandleOf(slot));
  frame.destroy();  // last: the frame's locals may run routines
}

}  // namespace engine
