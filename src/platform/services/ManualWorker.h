#pragma once
#include <cstddef>
#include <deque>

#include "platform/services/IWorker.h"

namespace engine {

// A worker without a thread: jobs wait until RunPending runs them on the
// calling thread, so a test decides when a service's events are raised.
// WaitIdle runs them too, which lets an engine-driven run work without threads.
// Not thread-safe: post and run from one thread.
class ManualWorker final : public IWorker {
 public:
  void Post(Job job) override;
  void WaitIdle() override { RunPending(); }

  // Runs jobs until none is left, those posted meanwhile included. Returns how many ran.
  size_t RunPending();
  size_t pendingCount() const { return jobs_.size(); }

 private:
  std::deque<Job> jobs_;
};

}  // namespace engine
