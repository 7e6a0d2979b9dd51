#pragma once
#include <exception>
#include <utility>

#include "platform/object/Ref.h"
#include "platform/routines/RoutineWait.h"
#include "platform/tasks/Coroutine.h"
#include "platform/tasks/OwnerArgument.h"

namespace engine {

// The return type of a frame-stepped coroutine run by the RoutineScheduler.
//
// A Routine does nothing until it is handed to RoutineScheduler::Run, which
// runs its first step at once and one step per wait from then on. The frame
// outlives the statement that made it, so whatever it refers to must too: use a
// member function of a component, or a free function taking its parameters by
// value. A member function of a component (or a free function whose first
// parameter is a Component& or GameObject&) also ends when that object is
// destroyed, even when it runs for another owner. Never a lambda with captures:
// the closure is gone before the second step.
class Routine {
 public:
  class promise_type {
   public:
    promise_type() = default;
    template <ComponentArgument Self, class... Rest>
    explicit promise_type(Self&& self, Rest&&...) noexcept : self_(static_cast<Component&>(self)) {}
    template <GameObjectArgument Self, class... Rest>
    explicit promise_type(Self&& self, Rest&&...) noexcept : self_(static_cast<GameObject&>(self)) {}

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    SuspendAlways initial_suspend() const noexcept { return {}; }
    SuspendAlways final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // Game code throws nothing; an exception that does escape is a bug, not a result.
    void unhandled_exception() const noexcept { std::terminate(); }

    void SetWait(RoutineWait wait) { wait_ = wait; }
    // The wait of the step just run; a bare suspension counts as the next frame.
    RoutineWait TakeWait() { return std::exchange(wait_, RoutineWait::NextFrame()); }
    // The object the coroutine was made on; null for a free function without one.
    const Ref<Object>& self() const { return self_; }

   private:
    Ref<Object> self_;
    RoutineWait wait_ = RoutineWait::NextFrame();
  };
  using Handle = CoroutineHandle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) noexcept : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }
  void Destroy() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  Handle handle_;
};

}  // namespace engine
