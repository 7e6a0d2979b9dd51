#include "platform/tasks/Task.h"

#include <utility>

namespace engine {

Task::Task(Handle handle) noexcept { Adopt(handle); }

Task::Task(Task&& other) noexcept { Adopt(std::exchange(other.handle_, {})); }

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    Release();
    Adopt(std::exchange(other.handle_, {}));
  }
  return *this;
}

Task::~Task() { Release(); }

bool Task::done() const { return !handle_ || handle_.done(); }

Task::Awaiter Task::operator co_await() && noexcept { return Awaiter(std::move(*this)); }

void Task::Adopt(Handle handle) noexcept {
  handle_ = handle;
  if (handle_) handle_.promise().task_ = this;
}

void Task::Release() noexcept {
  Handle h = std::exchange(handle_, {});
  if (!h) return;
  h.promise().task_ = nullptr;
  // A finished frame is freed here, and so is an awaited one: its parent is going
  // away. Any other task runs on alone and frees itself when it ends.
  if (h.done() || h.promise().parent_) h.destroy();
}

void Task::Awaiter::await_suspend(Handle parent) noexcept { child_.handle_.promise().parent_ = parent; }

}  // namespace engine
