#pragma once
#include <functional>

namespace engine {

// The thread a service does its work and raises its events on, as a platform
// SDK does on threads of its own. Jobs run one at a time, in the order posted.
// WorkerThread is a real thread; ManualWorker has none, for tests that step it.
class IWorker {
 public:
  using Job = std::function<void()>;

  virtual ~IWorker() = default;

  // Any thread.
  virtual void Post(Job job) = 0;
  // Returns once every job posted before the call has run. The main thread
  // calls it at a fixed point of the frame, so when a worker's result arrives
  // does not depend on how the threads were scheduled.
  virtual void WaitIdle() = 0;
};

}  // namespace engine
