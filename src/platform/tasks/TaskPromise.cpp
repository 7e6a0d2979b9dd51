#include "platform/tasks/TaskPromise.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace engine {

TaskPromise::~TaskPromise() {
  // Cancelled while a Task object still held the frame: that object now reads as done.
  if (task_) task_->handle_ = {};
}

Task TaskPromise::get_return_object() noexcept {
  return Task(CoroutineHandle<TaskPromise>::from_promise(*this));
}

CoroutineHandle<> TaskPromise::FinalAwaiter::await_suspend(CoroutineHandle<TaskPromise> self) noexcept {
  TaskPromise& promise = self.promise();
  if (promise.parent_) return promise.parent_;  // the parent's awaiter frees this frame
  if (!promise.task_) self.destroy();           // nobody holds it
  return NoopCoroutine();
}

bool TaskPromise::OwnerAlive() const {
  const Object* owner = owner_.get();
  return owner && !owner->IsDestroying();
}

void TaskPromise::Bind(Component& owner) {
  owner_ = Ref<Object>(owner);
  engine_ = &owner.engine();
}

void TaskPromise::Bind(GameObject& owner) {
  owner_ = Ref<Object>(owner);
  engine_ = &owner.scene().engine();
}

}  // namespace engine
