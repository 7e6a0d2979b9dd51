#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/HandlePool.h"
#include "platform/tasks/Coroutine.h"

namespace engine {

class TaskPromise;
class TaskWait;
class Time;

// Resumes suspended tasks (see Task) once per frame, after Update.
//
// Timed waits sit in one min-heap per time base, so a frame costs the waits that
// are due, not the waits that exist. Before a task resumes, and before a
// wait-until condition is tested, the owners of the task and of every task
// awaiting it are checked; if one is gone the whole chain is destroyed instead.
// Waits that are not due are checked a slice per frame, so the frames of dead
// owners are freed within a few frames. Waits begun in a frame never end in that
// same frame.
class TaskScheduler {
 public:
  TaskScheduler();
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  void Update(const Time& time);

  // Tasks suspended in a wait; a task awaiting a child is not counted.
  size_t waitingCount() const { return waiting_; }

 private:
  friend class TaskWait;
  using Leaf = CoroutineHandle<TaskPromise>;
  using SlotId = Handle;  // a parked task; stale entries in the queues read as not live
  struct Latch;
  struct Slot {
    Leaf leaf;  // null while free
    std::shared_ptr<Latch> latch;  // set while waiting for a callback
  };
  struct TimedWait {
    double due;
    uint64_t frame;  // when the wait began
    uint64_t order;  // first come, first resumed among equal due times
    SlotId id;
  };
  struct FrameWait {
    uint64_t frame;  // first frame that may resume it
    SlotId id;
  };
  struct ConditionWait {
    uint64_t frame;  // first frame that tests it
    SlotId id;
    std::function<bool()> condition;
  };
  static constexpr int kTimeBases = 3;
  static constexpr size_t kInitialSlots = 32;

  bool Suspend(TaskWait& wait, Leaf leaf);
  bool SuspendOnCall(TaskWait& wait, Leaf leaf);
  SlotId Park(Leaf leaf);
  Leaf Unpark(SlotId id);
  bool Live(SlotId id) const;
  void Resume(SlotId id);
  void Cancel(SlotId id);
  void ResumeCalled();
  void ResumeFrames(uint64_t frame);
  void ResumeConditions(uint64_t frame);
  void ResumeTimed(std::vector<TimedWait>& heap, double now, uint64_t frame);
  static bool Later(const TimedWait& a, const TimedWait& b);
  static void PushTimed(std::vector<TimedWait>& heap, const TimedWait& wait);
  void ReserveLists(size_t n);
  void Sweep();
  static bool ChainAlive(Leaf leaf);
  static void DestroyChain(Leaf leaf);
  static double Now(int base, const Time& time);

  HandlePool handles_;
  std::vector<Slot> slots_;  // by slot of handles_
  size_t waiting_ = 0;
  std::vector<TimedWait> timed_[kTimeBases];  // min-heaps by due time: game, unscaled, real
  std::vector<TimedWait> deferred_;
  std::vector<FrameWait> frames_, framesBatch_;
  std::vector<ConditionWait> conditions_, conditionsBatch_;
  std::vector<SlotId> called_, calledBatch_;
  uint64_t order_ = 0;
  size_t sweepCursor_ = 0;
};

}  // namespace engine
