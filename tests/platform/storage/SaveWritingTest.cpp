// The save store writes behind the frame: coalesced, in order, retried, and
// never waited on, save at its end.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/services/ManualClock.h"
#include "platform/storage/DoorDisk.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

struct Counter {
  int value = 0;
  void Fields(engine::RecordVisitor& f) { f("value", value); }
};

// The counters of the save.json files that reached the disk.
std::vector<int> Counters(const std::vector<std::string>& texts) {
  std::vector<int> values;
  for (const std::string& text : texts) values.push_back(Json::parse(text).at("counter").at("value").get<int>());
  return values;
}

struct SaveWritingTest : ::testing::Test {
  ScratchDir dir;
  engine::ManualClock clock;
  std::ostringstream log;
  DoorDisk disk{engine::SaveStore::kFileName};
  std::unique_ptr<engine::SaveStore> store = std::make_unique<engine::SaveStore>(dir.path(), clock, log, disk);

  void Save(int value) {
    Counter c{value};
    store->Save("counter", c);
  }
  // What a new run reads.
  int OnDisk() {
    std::ostringstream quiet;
    const auto saved = engine::SaveStore(dir.path(), clock, quiet).Load<Counter>("counter");
    return saved ? saved->value : -1;
  }
  size_t LinesSaying(const std::string& text) const {
    size_t n = 0;
    for (size_t at = log.str().find(text); at != std::string::npos; at = log.str().find(text, at + 1)) ++n;
    return n;
  }
};

// A save every frame for a second: written when the first comes, then once
// the second is up, with the newest value.
TEST_F(SaveWritingTest, ABurstOfSavesWritesOncePerSecond) {
  for (int frame = 0; frame < 60; ++frame) {
    Save(frame);
    store->Tick(frame / 60.0);
  }
  EXPECT_TRUE(store->dirty()) << "saves within the second wait for it";
  store->Tick(1.0);
  EXPECT_FALSE(store->dirty());
  store->Tick(5.0);  // nothing staged: nothing written
  ASSERT_TRUE(store->WaitIdle());
  EXPECT_EQ(Counters(disk.written()), (std::vector<int>{0, 59}));
  EXPECT_EQ(store->writeCount(), 2);
  EXPECT_EQ(store->saveCount(), 60);
  EXPECT_EQ(OnDisk(), 59);
}

// Writes queued behind a slow disk land in the order saved; the last one is
// the file, and a save of another key keeps the first.
TEST_F(SaveWritingTest, WritesOnASlowDiskKeepTheirOrderAndTheLastWins) {
  disk.Slow(20ms);
  for (int value : {1, 2, 3}) {
    Save(value);
    store->Flush();
  }
  Counter other{9};
  store->Save("other", other);
  store->Flush();
  ASSERT_TRUE(store->WaitIdle());
  EXPECT_EQ(Counters(disk.written()), (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(OnDisk(), 3);
  EXPECT_EQ(store->Load<Counter>("other")->value, 9);
  EXPECT_EQ(ScratchDir::Read(store->backupFile()), ScratchDir::Read(store->file()));
}

// Two failed writes: the record stays staged, each retry waits longer (1 s,
// then 2 s), the failure is reported once and its end once.
TEST_F(SaveWritingTest, AFailingDiskKeepsTheRecordAndRetriesUntilItTakesIt) {
  disk.Fail(2);
  Save(1);
  store->Tick(0.0);
  ASSERT_TRUE(Eventually([&] { return store->dirty(); })) << "the failed write leaves the record staged";
  Save(2);  // a save meanwhile rides on the retry
  store->Tick(0.9);
  EXPECT_TRUE(store->dirty()) << "no retry within a second";
  store->Tick(1.0);
  ASSERT_TRUE(Eventually([&] { return store->dirty() && disk.attempts() == 2; }));
  store->Tick(2.9);
  EXPECT_TRUE(store->dirty()) << "the second retry waits two seconds";
  EXPECT_EQ(disk.attempts(), 2);
  store->Tick(3.0);
  ASSERT_TRUE(store->WaitIdle());
  EXPECT_EQ(disk.attempts(), 3);
  EXPECT_EQ(Counters(disk.written()), (std::vector<int>{2}));
  EXPECT_EQ(OnDisk(), 2);
  EXPECT_EQ(LinesSaying("cannot write"), 1u) << log.str();
  EXPECT_EQ(LinesSaying("written again"), 1u) << log.str();
}

// The frame skips a Tick while the store is idle, so idle must hold only while
// a Tick has nothing to do: a write under way still has its end to collect,
// and a failed one must come back to be retried.
TEST_F(SaveWritingTest, IdleHoldsOnlyWhileNothingIsStagedOrUnderWay) {
  EXPECT_TRUE(store->idle());
  disk.Fail(1);
  Save(1);
  EXPECT_FALSE(store->idle()) << "staged";
  store->Tick(10.0);
  EXPECT_FALSE(store->idle()) << "handed over, its end not yet seen";
  // The failure is learnt on a later Tick and retried a second after it.
  double now = 10.0;
  ASSERT_TRUE(Eventually([&] {
    store->Tick(now += 1.0);
    return disk.attempts() == 2;
  })) << "the failed write was never retried";
  ASSERT_TRUE(store->WaitIdle());
  EXPECT_TRUE(store->idle());
  EXPECT_EQ(OnDisk(), 1);
}

// The disk hangs: saving, ticking and flushing still return at once.
TEST_F(SaveWritingTest, TheFrameNeverWaitsOnAHeldDisk) {
  disk.Hold();
  auto frames = std::async(std::launch::async, [&] {
    Save(1);
    store->Tick(0.0);
    disk.AwaitHeldWrite();  // the first write hangs; the frames go on
    Save(2);
    store->Tick(1.0);
    Save(3);
    store->Flush();
    return store->dirty();
  });
  const bool returned = frames.wait_for(5s) == std::future_status::ready;
  disk.Release();
  ASSERT_TRUE(returned) << "a frame waited on the disk";
  EXPECT_FALSE(frames.get());
  ASSERT_TRUE(store->WaitIdle());
  EXPECT_EQ(Counters(disk.written()), (std::vector<int>{1, 2, 3}));
}

// The end of the store is the exit: what is staged, handed over or not, is written.
TEST_F(SaveWritingTest, TheStoresEndWritesEverythingStaged) {
  disk.Slow(20ms);
  Save(1);
  store->Tick(0.0);
  Save(2);
  store->Tick(0.5);  // not due
  store.reset();
  EXPECT_EQ(OnDisk(), 2);
  EXPECT_EQ(Counters(disk.written()), (std::vector<int>{1, 2}));
  EXPECT_TRUE(dir.Temps().empty());
}

}  // namespace
