#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/app/Engine.h"
#include "platform/tasks/TaskPromise.h"
#include "platform/tasks/TaskWait.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

// Frame times add up in float steps; without slack a wait of exactly N frames
// could end one frame late.
constexpr double kTolerance = 1e-6;
// Each frame checks at least this many waits, or this fraction of them, for dead owners.
constexpr size_t kMinSweep = 64;
constexpr size_t kSweepFraction = 16;

}  // namespace

// Shared between a callback wait and the done() handed out for it, which may
// outlive the wait, the task and the scheduler: done() holds it weakly.
struct TaskScheduler::Latch {
  TaskScheduler* scheduler = nullptr;  // non-owning: set while the slot owning this latch waits
  SlotId id;
  bool fired = false;
};

TaskScheduler::~TaskScheduler() {
  for (uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].leaf) Cancel(handles_.HandleOf(i));
}

void TaskScheduler::Update(const Time& time) {
  const uint64_t frame = time.frameCount();
  ResumeCalled();
  ResumeFrames(frame);
  ResumeConditions(frame);
  for (int base = 0; base < kTimeBases; ++base) ResumeTimed(timed_[base], Now(base, time), frame);
  Sweep();
}

double TaskScheduler::Now(int base, const Time& time) {
  switch (static_cast<TaskWait::Kind>(base)) {
    case TaskWait::Kind::GameTime:
      return time.time();
    case TaskWait::Kind::UnscaledTime:
      return time.unscaledTime();
    default:
      return time.realtimeSinceStartup();
  }
}

bool TaskScheduler::Suspend(TaskWait& wait, Leaf leaf) {
  const Time& time = leaf.promise().engine().time();
  const uint64_t frame = time.frameCount();
  switch (wait.kind_) {
    case TaskWait::Kind::GameTime:
    case TaskWait::Kind::UnscaledTime:
    case TaskWait::Kind::RealTime: {
      const int base = static_cast<int>(wait.kind_);
      PushTimed(timed_[base], {Now(base, time) + wait.seconds_, frame, order_++, Park(leaf)});
      return true;
    }
    case TaskWait::Kind::NextFrame:
      frames_.push_back({frame + 1, Park(leaf)});
      return true;
    case TaskWait::Kind::Until:
      conditions_.push_back({frame + 1, Park(leaf), std::move(wait.condition_)});
      return true;
    case TaskWait::Kind::Callback:
      return SuspendOnCall(wait, leaf);
  }
  return false;
}

bool TaskScheduler::SuspendOnCall(TaskWait& wait, Leaf leaf) {
  auto latch = std::make_shared<Latch>();
  wait.start_([weak = std::weak_ptr<Latch>(latch)] {
    const std::shared_ptr<Latch> l = weak.lock();
    if (!l || l->fired) return;
    l->fired = true;
    if (l->scheduler) l->scheduler->called_.push_back(l->id);
  });
  if (latch->fired) return false;  // start called done() itself
  const SlotId id = Park(leaf);
  latch->scheduler = this;
  latch->id = id;
  slots_[id.slot].latch = std::move(latch);
  return true;
}

TaskScheduler::SlotId TaskScheduler::Park(Leaf leaf) {
  const SlotId id = handles_.Acquire();
  if (id.slot == slots_.size()) {
    slots_.emplace_back();
    ReserveLists(slots_.size());
  }
  slots_[id.slot].leaf = leaf;
  ++waiting_;
  return id;
}

// Room for a level's usual waiting tasks from the start: the first jump or
// sound of a level then grows nothing.
TaskScheduler::TaskScheduler() {
  slots_.reserve(kInitialSlots);
  handles_.Reserve(kInitialSlots);
  ReserveLists(kInitialSlots);
}

// A parked task waits in one list at a time: with room for every slot in
// each, waking and parking tasks never grows one.
void TaskScheduler::ReserveLists(size_t n) {
  auto reserve = [n](auto& list) {
    if (list.capacity() < n) list.reserve(std::max(n, list.capacity() * 2));
  };
  for (auto& heap : timed_) reserve(heap);
  reserve(deferred_);
  reserve(frames_);
  reserve(framesBatch_);
  reserve(conditions_);
  reserve(conditionsBatch_);
  reserve(called_);
  reserve(calledBatch_);
}

TaskScheduler::Leaf TaskScheduler::Unpark(SlotId id) {
  Slot& slot = slots_[id.slot];
  const Leaf leaf = std::exchange(slot.leaf, {});
  handles_.Release(id);
  slot.latch.reset();
  --waiting_;
  return leaf;
}

bool TaskScheduler::Live(SlotId id) const {
  return handles_.Live(id);
}

void TaskScheduler::Resume(SlotId id) {
  if (!Live(id)) return;
  Leaf leaf = Unpark(id);  // not const: libc++ 14 resumes through a non-const handle only
  if (ChainAlive(leaf))
    leaf.resume();
  else
    DestroyChain(leaf);
}

void TaskScheduler::Cancel(SlotId id) {
  if (Live(id)) DestroyChain(Unpark(id));
}

bool TaskScheduler::ChainAlive(Leaf leaf) {
  for (Leaf h = leaf; h; h = h.promise().awaitingParent())
    if (!h.promise().OwnerAlive()) return false;
  return true;
}

void TaskScheduler::DestroyChain(Leaf leaf) {
  // The outermost frame owns the children it awaits, so freeing it frees the chain.
  Leaf root = leaf;
  while (root.promise().awaitingParent()) root = root.promise().awaitingParent();
  root.destroy();
}

void TaskScheduler::ResumeCalled() {
  calledBatch_.swap(called_);
  for (const SlotId id : calledBatch_) Resume(id);
  calledBatch_.clear();
}

void TaskScheduler::ResumeFrames(uint64_t frame) {
  framesBatch_.swap(frames_);
  for (const FrameWait& w : framesBatch_) {
    if (w.frame > frame)
      frames_.push_back(w);
    else
      Resume(w.id);
  }
  framesBatch_.clear();
}

void TaskScheduler::ResumeConditions(uint64_t frame) {
  conditionsBatch_.swap(conditions_);
  for (ConditionWait& w : conditionsBatch_) {
    if (!Live(w.id)) continue;
    if (w.frame > frame) {
      conditions_.push_back(std::move(w));
    } else if (!ChainAlive(slots_[w.id.slot].leaf)) {
      Cancel(w.id);  // the condition may read the owner: never test it once the owner is gone
    } else if (w.condition()) {
      Resume(w.id);
    } else {
      conditions_.push_back(std::move(w));
    }
  }
  conditionsBatch_.clear();
}

bool TaskScheduler::Later(const TimedWait& a, const TimedWait& b) {
  return a.due > b.due || (a.due == b.due && a.order > b.order);
}

void TaskScheduler::PushTimed(std::vector<TimedWait>& heap, const TimedWait& wait) {
  heap.push_back(wait);
  std::push_heap(heap.begin(), heap.end(), Later);
}

void TaskScheduler::ResumeTimed(std::vector<TimedWait>& heap, double now, uint64_t frame) {
  while (!heap.empty() && heap.front().due <= now + kTolerance) {
    std::pop_heap(heap.begin(), heap.end(), Later);
    const TimedWait w = heap.back();
    heap.pop_back();
    if (w.frame >= frame)
      deferred_.push_back(w);  // begun this frame: at the earliest the next one
    else
      Resume(w.id);
  }
  for (const TimedWait& w : deferred_) PushTimed(heap, w);
  deferred_.clear();
}

void TaskScheduler::Sweep() {
  const size_t count = slots_.size();
  size_t budget = std::min(count, std::max(kMinSweep, count / kSweepFraction));
  for (; budget > 0; --budget) {
    if (sweepCursor_ >= count) sweepCursor_ = 0;
    const uint32_t index = static_cast<uint32_t>(sweepCursor_++);
    const Slot& slot = slots_[index];
    if (slot.leaf && !ChainAlive(slot.leaf)) Cancel(handles_.HandleOf(index));
  }
}

}  // namespace engine
