#pragma once
#include <cstddef>
#include <exception>

#include "platform/object/Ref.h"
#include "platform/tasks/Coroutine.h"
#include "platform/tasks/OwnerArgument.h"
#include "platform/tasks/Task.h"

namespace engine {

class Engine;

template <class...>
inline constexpr bool kNoTaskOwner = false;

// The coroutine state of a Task: its owner, the engine it runs in and the task
// awaiting it. The compiler passes the coroutine's arguments to the
// constructor, `*this` first for a member function, which is how a task finds
// its owner.
class TaskPromise {
 public:
  template <ComponentArgument Owner, class... Rest>
  explicit TaskPromise(Owner&& owner, Rest&&...) noexcept {
    Bind(static_cast<Component&>(owner));
  }
  template <GameObjectArgument Owner, class... Rest>
  explicit TaskPromise(Owner&& owner, Rest&&...) noexcept {
    Bind(static_cast<GameObject&>(owner));
  }
  template <class... Args>
    requires(!kFirstIsOwner<Args...>)
  explicit TaskPromise(Args&&...) noexcept {
    static_assert(kNoTaskOwner<Args...>,
                  "a Task needs an owner: make it a member function of a Component, or give it a "
                  "Component& or GameObject& first parameter (never a lambda: its captures die "
                  "before the task resumes)");
  }
  ~TaskPromise();
  TaskPromise(const TaskPromise&) = delete;
  TaskPromise& operator=(const TaskPromise&) = delete;

  class FinalAwaiter {
   public:
    bool await_ready() const noexcept { return false; }
    CoroutineHandle<> await_suspend(CoroutineHandle<TaskPromise> self) noexcept;
    void await_resume() const noexcept {}
  };

  // Coroutine frames come from recycled blocks (by size, up to a kilobyte):
  // a task started every jump or sound stops asking the heap once warm.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;

  Task get_return_object() noexcept;
  SuspendNever initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  // Game code throws nothing; an exception that does escape is a bug, not a result.
  void unhandled_exception() const noexcept { std::terminate(); }

  Engine& engine() const { return *engine_; }
  // Gone from the moment its owner is marked for destruction, so no code runs in
  // the owner's last frame.
  bool OwnerAlive() const;
  CoroutineHandle<TaskPromise> awaitingParent() const { return parent_; }

 private:
  friend class Task;
  void Bind(Component& owner);
  void Bind(GameObject& owner);

  Ref<Object> owner_;
  Engine* engine_ = nullptr;  // non-owning: the engine's scheduler destroys every frame before the engine goes
  CoroutineHandle<TaskPromise> parent_;  // the task awaiting this one, if any
  Task* task_ = nullptr;  // non-owning: the Task object holding this frame; null once dropped
};

}  // namespace engine
