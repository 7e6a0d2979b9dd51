/*
 * Runs posted jobs one at a time, in posting order, on a single thread. mutex_ guards the queue
 * and both flags, but jobs run with it released, so a job may itself call Post.
 */
#include "platform/services/WorkerThread.h"

#include <pthread.h>

#include <utility>

namespace engine {

WorkerThread::WorkerThread(std::string name) : thread_([this, name = std::move(name)] { Run(name); }) {}

WorkerThread::~WorkerThread() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Swapped out so that the captures of unstarted jobs are destroyed after the lock is released
    // and the thread joined.
    dropped.swap(jobs_);
  }
  wake_.notify_all();
  idle_.notify_all();
  thread_.join();
}

void WorkerThread::Post(Job job) {
  if (!job) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerThread::WaitIdle() {
  if (std::this_thread::get_id() == thread_.get_id()) return;
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !busy_); });
}

bool WorkerThread::NextJob(Job& job) {
  std::unique_lock lock(mutex_);
  // Asking for the next job is what marks the previous one as finished.
  busy_ = false;
  if (jobs_.empty()) idle_.notify_all();
  wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
  if (stopping_) return false;
  job = std::move(jobs_.front());
  jobs_.pop_front();
  busy_ = true;
  return true;
}

void WorkerThread::Run(const std::string& name) {
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
  for (Job job; NextJob(job);) {
    job();
    job = nullptr;  // its captures go before the worker reads as idle
  }
}

}  // namespace engine
