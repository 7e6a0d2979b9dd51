#include "platform/services/MainThreadDispatcher.h"

#include <cassert>
#include <utility>

namespace engine {

MainThreadDispatcher::MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

MainThreadDispatcher::~MainThreadDispatcher() { Close(); }

void MainThreadDispatcher::Post(Action action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  if (!closed_) pending_.push_back(std::move(action));
}

size_t MainThreadDispatcher::RunPending() {
  assert(IsMainThread() && "posted actions run on the main thread");
  if (runningNow_) return 0;
  {
    std::lock_guard lock(mutex_);
    running_.swap(pending_);
  }
  // Unlocked while running: an action may post, and a worker may post meanwhile.
  runningNow_ = true;
  for (Action& action : running_) action();
  runningNow_ = false;
  const size_t ran = running_.size();
  running_.clear();
  return ran;
}

void MainThreadDispatcher::Close() {
  std::vector<Action> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(pending_);
  }
  // Destroyed unlocked: a capture's destructor may post (and be dropped).
}

size_t MainThreadDispatcher::pendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace engine
