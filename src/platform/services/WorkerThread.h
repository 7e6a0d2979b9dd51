#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/IWorker.h"

namespace engine {

// A worker with a thread of its own, started by the constructor. Destroying it
// drops the jobs that have not started, waits for the running one and joins
// the thread; jobs posted after that are dropped.
class WorkerThread final : public IWorker {
 public:
  // name: shown by debuggers and thread tools (at most 15 characters are kept).
  explicit WorkerThread(std::string name = "twinroll-worker");
  ~WorkerThread() override;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(Job job) override;
  // From a job of this worker: returns at once (waiting would never end).
  void WaitIdle() override;

  std::thread::id id() const { return thread_.get_id(); }

 private:
  void Run(const std::string& name);
  bool NextJob(Job& job);

  std::mutex mutex_;
  std::condition_variable wake_;  // a job was posted, or stopping
  std::condition_variable idle_;  // the queue ran dry
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
