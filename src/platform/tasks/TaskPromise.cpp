#include "platform/tasks/TaskPromise.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace engine {
namespace {

// Free blocks by size class of kGrain bytes; bigger frames use the heap as is.
// Per thread, kept for the program's life: at most the frames once alive together.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 16;

struct FreeBlock {
  FreeBlock* next;
};

thread_local FreeBlock* freeFrames[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* TaskPromise::operator new(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  if (FreeBlock* block = freeFrames[c]) {
    freeFrames[c] = block->next;
    return block;
  }
  return ::operator new((c + 1) * kGrain);
}

void TaskPromise::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator delete(frame);
  auto* block = static_cast<FreeBlock*>(frame);
  block->next = freeFrames[c];
  freeFrames[c] = block;
}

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
