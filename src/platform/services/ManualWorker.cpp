/*
 * Runs queued jobs on the caller's thread, first in, first out.
 */
#include "platform/services/ManualWorker.h"

#include <utility>

namespace engine {

void ManualWorker::Post(Job job) {
  if (job) jobs_.push_back(std::move(job));
}

size_t ManualWorker::RunPending() {
  size_t ran = 0;
  while (!jobs_.empty()) {
    // Moved out and popped first, as the job may post to jobs_ while it runs.
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    job();
    ++ran;
  }
  return ran;
}

}  // namespace engine
