#pragma once
#include <functional>

#include "platform/tasks/Coroutine.h"

namespace engine {

class TaskPromise;

// What a task waits for, made by the functions below: `co_await WaitSeconds(0.5)`.
//
// A timed wait of zero or fewer seconds continues at once; any other wait gives
// the frame back and resumes in a later one, when the engine's TaskScheduler
// finds it over.
class TaskWait {
 public:
  // The time bases come first, in the order of the scheduler's queues.
  enum class Kind { GameTime, UnscaledTime, RealTime, NextFrame, Until, Callback };
  // Called with the function that ends the wait.
  using Starter = std::function<void(std::function<void()> done)>;

  bool await_ready() const noexcept;
  bool await_suspend(CoroutineHandle<TaskPromise> task);
  void await_resume() const noexcept {}

 private:
  friend class TaskScheduler;
  friend TaskWait WaitSeconds(double);
  friend TaskWait WaitUnscaledSeconds(double);
  friend TaskWait WaitRealSeconds(double);
  friend TaskWait WaitUntil(std::function<bool()>);
  friend TaskWait NextFrame();
  friend TaskWait WaitCallback(Starter);

  explicit TaskWait(Kind kind, double seconds = 0.0) : kind_(kind), seconds_(seconds) {}

  Kind kind_;
  double seconds_;
  std::function<bool()> condition_;
  Starter start_;
};

// Game time: stands still while the time scale is 0.
TaskWait WaitSeconds(double seconds);
// Frame time unaffected by the time scale (popups, cut-scenes).
TaskWait WaitUnscaledSeconds(double seconds);
// Time::realtimeSinceStartup: the wall clock in a window, the frame count headless.
TaskWait WaitRealSeconds(double seconds);
// Tested once per frame, first in the frame after the wait begins; an empty
// condition continues at once.
TaskWait WaitUntil(std::function<bool()> condition);
// Resumes in the next frame, whatever the time scale.
TaskWait NextFrame();
// Runs start(done) at once; the task resumes in the scheduler's next update after
// done() is called on the main thread (at once when start calls it itself).
// Later calls, and calls after the task was cancelled or the engine is gone, do
// nothing. An empty start continues at once.
TaskWait WaitCallback(TaskWait::Starter start);

}  // namespace engine
