/*
 * Holds a threaded worker and a manual one to the same job queue contract, then checks what
 * concerns only the thread: where jobs run, waiting from inside a job, and destruction with work
 * left. Jobs mostly write plain locals, so the tests rely on WaitIdle to finish those writes
 * before they are read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/services/ManualWorker.h"
#include "platform/services/WorkerThread.h"

namespace {

using engine::ManualWorker;
using engine::WorkerThread;

template <class W>
class WorkerTest : public ::testing::Test {
 protected:
  // Lives in a dependent base class, so the typed tests must reach it through this->.
  W worker;
};

using Workers = ::testing::Types<WorkerThread, ManualWorker>;
TYPED_TEST_SUITE(WorkerTest, Workers);

TYPED_TEST(WorkerTest, RunsJobsOneAtATimeInPostedOrderAndWaitIdleReturnsOnceAllHaveRun) {
  std::vector<int> order;  // touched by one job at a time, read after WaitIdle
  for (int i = 0; i < 200; ++i)
    this->worker.Post([&order, i] {
      order.push_back(i);
      if (i % 50 == 0) std::this_thread::yield();
    });
  this->worker.WaitIdle();
  ASSERT_EQ(order.size(), 200u);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(order[static_cast<size_t>(i)], i);
}

TYPED_TEST(WorkerTest, JobsPostedByARunningJobRunBeforeWaitIdleReturns) {
  int ran = 0;
  // The inner job is queued while the outer one runs. A WaitIdle that covered only the jobs
  // present when it was called could return with ran at 1.
  this->worker.Post([this, &ran] {
    ++ran;
    this->worker.Post([&ran] { ++ran; });
  });
  this->worker.WaitIdle();
  EXPECT_EQ(ran, 2);
}

TEST(WorkerThreadTest, RunsJobsOnItsOwnThread) {
  WorkerThread worker;
  std::thread::id ranOn;
  worker.Post([&] { ranOn = std::this_thread::get_id(); });
  worker.WaitIdle();
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(ranOn, worker.id());
}

TEST(WorkerThreadTest, WaitIdleFromOneOfItsOwnJobsReturnsInsteadOfWaitingForever) {
  WorkerThread worker;
  bool returned = false;
  worker.Post([&] {
    // The calling job is itself unfinished, so waiting here for the worker to go idle would never
    // end.
    worker.WaitIdle();
    returned = true;
  });
  worker.WaitIdle();
  EXPECT_TRUE(returned);
}

TEST(WorkerThreadTest, DestroyingItWaitsForTheRunningJobAndFreesTheQueuedOnes) {
  std::atomic<bool> started{false}, release{false}, finished{false};
  auto capture = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = capture;
  {
    auto worker = std::make_unique<WorkerThread>();
    worker->Post([&] {
      started = true;
      while (!release) std::this_thread::yield();
      finished = true;
    });
    // Each queued closure holds a copy of the pointer, so after the reset below watch expires only
    // once all of them are destroyed.
    for (int i = 0; i < 10; ++i) worker->Post([capture] {});
    capture.reset();
    while (!started) std::this_thread::yield();
    // The destructor blocks on the running job, so another thread has to release it. The delay
    // gives worker.reset() time to start first.
    std::thread releaser([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      release = true;
    });
    worker.reset();
    releaser.join();
  }
  EXPECT_TRUE(finished) << "the running job ends before the thread is joined";
  EXPECT_TRUE(watch.expired()) << "queued jobs are freed, run or not";
}

}  // namespace
