/*
 * Makes the wait objects a task co_awaits and ties them to the coroutine protocol. await_ready
 * lets a wait that is already over go on without suspending; otherwise await_suspend passes the
 * wait and the coroutine to the scheduler of the engine found through the task's promise.
 */
#include "platform/tasks/TaskWait.h"

#include "platform/app/Engine.h"
#include "platform/tasks/TaskPromise.h"

namespace engine {

bool TaskWait::await_ready() const noexcept {
  switch (kind_) {
    case Kind::GameTime:
    case Kind::UnscaledTime:
    case Kind::RealTime:
      return seconds_ <= 0.0;
    case Kind::Until:
      return !condition_;
    case Kind::Callback:
      return !start_;
    case Kind::NextFrame:
      break;
  }
  return false;
}

bool TaskWait::await_suspend(CoroutineHandle<TaskPromise> task) {
  // The scheduler's answer decides: false from await_suspend resumes the coroutine at once, true
  // leaves it suspended.
  return task.promise().engine().tasks().Suspend(*this, task);
}

TaskWait WaitSeconds(double seconds) { return TaskWait(TaskWait::Kind::GameTime, seconds); }
TaskWait WaitUnscaledSeconds(double seconds) { return TaskWait(TaskWait::Kind::UnscaledTime, seconds); }
TaskWait WaitRealSeconds(double seconds) { return TaskWait(TaskWait::Kind::RealTime, seconds); }
TaskWait NextFrame() { return TaskWait(TaskWait::Kind::NextFrame); }

TaskWait WaitUntil(std::function<bool()> condition) {
  TaskWait wait(TaskWait::Kind::Until);
  wait.condition_ = std::move(condition);
  return wait;
}

TaskWait WaitCallback(TaskWait::Starter start) {
  TaskWait wait(TaskWait::Kind::Callback);
  wait.start_ = std::move(start);
  return wait;
}

}  // namespace engine
