#pragma once
#include <utility>

#include "platform/tasks/Coroutine.h"

namespace engine {

class TaskPromise;

// The return type of a fire-and-forget coroutine of the frame loop.
//
// A task starts at once, like a call, and runs to its first wait; the engine's
// TaskScheduler resumes it from then on. Every task has an owner: the component
// whose member function it is, or the Component& / GameObject& a free function
// takes first. When the owner is destroyed the task ends silently: its frame is
// destroyed and none of its code runs again.
//
// Dropping the Task lets the coroutine run on alone. Awaiting it
// (`co_await Child(...)`) suspends the caller until the child ends; the child is
// then cancelled with the caller as well as with its own owner.
class Task {
 public:
  using promise_type = TaskPromise;
  using Handle = CoroutineHandle<TaskPromise>;
  class Awaiter;

  Task(Task&& other) noexcept;
  Task& operator=(Task&& other) noexcept;
  ~Task();

  // True once the coroutine has finished or was cancelled.
  bool done() const;

  // Only an rvalue can be awaited: the awaiting frame then owns the child, so the
  // child never resumes a parent that is gone.
  Awaiter operator co_await() && noexcept;

 private:
  friend class TaskPromise;
  explicit Task(Handle handle) noexcept;
  void Adopt(Handle handle) noexcept;
  void Release() noexcept;

  Handle handle_;
};

class Task::Awaiter {
 public:
  explicit Awaiter(Task child) noexcept : child_(std::move(child)) {}
  bool await_ready() const noexcept { return child_.done(); }
  void await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Task child_;
};

}  // namespace engine

#include "platform/tasks/TaskPromise.h"
