/*
 * Checks the queue that carries actions from any thread to the main one. Posting only stores an
 * action; RunPending runs the batch waiting at that moment, in order, and returns how many ran.
 * The tests cover nested runs and posts, several threads posting during a run, and closing with
 * actions still waiting.
 */
#include "platform/services/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::MainThreadDispatcher;

TEST(MainThreadDispatcherTest, RunsWhatWasPostedInOrderAndKeepsWhatTheActionsPostForTheNextRun) {
  MainThreadDispatcher dispatcher;
  std::vector<std::string> ran;
  // The first action posts a third and then tries a nested run. That run must neither start
  // "second" early nor run the new action, so the outer run counts 2 and leaves 1 pending.
  dispatcher.Post([&] {
    ran.push_back("first");
    dispatcher.Post([&] { ran.push_back("posted by first"); });
    dispatcher.RunPending();  // a nested run must not re-enter the batch being run
  });
  dispatcher.Post([&] { ran.push_back("second"); });
  EXPECT_TRUE(ran.empty()) << "posting runs nothing";

  EXPECT_EQ(dispatcher.RunPending(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(dispatcher.pendingCount(), 1u);

  EXPECT_EQ(dispatcher.RunPending(), 1u);
  EXPECT_EQ(ran.back(), "posted by first");
}

TEST(MainThreadDispatcherTest, ActionsPostedFromManyThreadsRunOnceEachOnTheMainThreadInEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  MainThreadDispatcher dispatcher;
  // Starting at -1 lets each thread's first action, i = 0, pass the "previous plus one" check.
  // These plain variables need no lock because the actions touch them on the main thread alone.
  std::vector<int> lastSeen(kThreads, -1);
  int ran = 0;
  bool allOnMain = true;
  bool inOrder = true;
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i)
        dispatcher.Post([&, t, i] {
          ++ran;
          allOnMain = allOnMain && dispatcher.IsMainThread();
          inOrder = inOrder && i == lastSeen[t] + 1;
          lastSeen[t] = i;
        });
      ++finished;
    });
  }
  while (finished < kThreads) dispatcher.RunPending();  // running while they post
  for (std::thread& t : threads) t.join();
  // Actions posted after the loop's last run may still be waiting when the counter reaches four,
  // so one more run after the joins is needed to reach 8000.
  dispatcher.RunPending();

  EXPECT_EQ(ran, kThreads * kPerThread);
  EXPECT_TRUE(allOnMain);
  EXPECT_TRUE(inOrder);
}

TEST(MainThreadDispatcherTest, CloseDropsTheWaitingActionsUnrunAndRefusesLaterOnes) {
  MainThreadDispatcher dispatcher;
  bool ran = false;
  auto capture = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = capture;
  dispatcher.Post([&ran, capture] { ran = true; });
  // Now the queued action holds the last reference, so an expired watch proves that Close
  // destroyed the action itself.
  capture.reset();

  dispatcher.Close();
  EXPECT_TRUE(watch.expired()) << "a dropped action's captures are freed at once";
  dispatcher.Post([&ran] { ran = true; });
  EXPECT_EQ(dispatcher.RunPending(), 0u);
  EXPECT_FALSE(ran);
}

}  // namespace
