// The preference store and the notification schedule write behind the frame
// as the save store does: the frame never waits on a held disk, the end
// writes what is staged, and a failed write is kept and retried.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <string>

#include "platform/services/LocalNotificationService.h"
#include "platform/storage/DoorDisk.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One writer as the frame drives it: a change of its one value, the frame's
// calls, and what a new run reads back (-1: nothing).
struct Writer {
  virtual ~Writer() = default;
  virtual void Change(int value) = 0;
  virtual void Tick(double now) = 0;
  virtual void Flush() = 0;
  virtual bool WaitIdle() = 0;
  virtual bool dirty() const = 0;
};

struct Preferences final : Writer {
  engine::PreferenceStore store;
  Preferences(const fs::path& dir, engine::SaveDisk& disk) : store(dir, disk) {}
  void Change(int value) override {
    store.SetInt("sfx", value);
    store.Save();
  }
  void Tick(double now) override { store.Tick(now); }
  void Flush() override { store.Flush(); }
  bool WaitIdle() override { return store.WaitIdle(); }
  bool dirty() const override { return store.dirty(); }
  static int ReadBack(const fs::path& dir) { return engine::PreferenceStore(dir).GetInt("sfx", -1); }
};

struct Schedule final : Writer {
  engine::LocalNotificationService service;
  static fs::path File(const fs::path& dir) { return dir / engine::LocalNotificationService::kFileName; }
  Schedule(const fs::path& dir, engine::SaveDisk& disk) : service(File(dir), nullptr, disk) {}
  // Cancel, then schedule anew: two saves of one frame.
  void Change(int value) override {
    service.CancelAllNotifications();
    service.Schedule({"title", std::to_string(value), "DefaultChannel", *engine::DateTime::FromParts(2030, 1, 1), 1},
                     false);
  }
  void Tick(double now) override { service.Tick(now); }
  void Flush() override { service.Flush(); }
  bool WaitIdle() override { return service.WaitIdle(); }
  bool dirty() const override { return service.dirty(); }
  static int ReadBack(const fs::path& dir) {
    const engine::LocalNotificationService next(File(dir), nullptr);
    return next.Pending().size() == 1 ? std::stoi(next.Pending().front().notification.body) : -1;
  }
};

struct Kind {
  const char* name;
  const char* fileName;
  std::function<std::unique_ptr<Writer>(const fs::path&, engine::SaveDisk&)> make;
  std::function<int(const fs::path&)> readBack;
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

const Kind kKinds[] = {
    {"preferences", engine::PreferenceStore::kFileName,
     [](const fs::path& dir, engine::SaveDisk& disk) { return std::make_unique<Preferences>(dir, disk); },
     Preferences::ReadBack},
    {"notifications", engine::LocalNotificationService::kFileName,
     [](const fs::path& dir, engine::SaveDisk& disk) { return std::make_unique<Schedule>(dir, disk); },
     Schedule::ReadBack},
};

struct SideFileWritingTest : ::testing::TestWithParam<Kind> {
  ScratchDir dir;
  DoorDisk disk{GetParam().fileName};
  std::unique_ptr<Writer> writer = GetParam().make(dir.path(), disk);

  int OnDisk() const { return GetParam().readBack(dir.path()); }
};

// The disk hangs: changing, ticking and flushing still return at once, and
// the writes land in order once it moves again.
TEST_P(SideFileWritingTest, TheFrameNeverWaitsOnAHeldDisk) {
  disk.Hold();
  auto frames = std::async(std::launch::async, [&] {
    writer->Change(1);
    writer->Tick(0.0);
    disk.AwaitHeldWrite();  // the first write hangs; the frames go on
    writer->Change(2);
    writer->Tick(1.0);
    writer->Change(3);
    writer->Flush();
    return writer->dirty();
  });
  const bool returned = frames.wait_for(5s) == std::future_status::ready;
  disk.Release();
  ASSERT_TRUE(returned) << "a frame waited on the disk";
  EXPECT_FALSE(frames.get());
  ASSERT_TRUE(writer->WaitIdle());
  EXPECT_EQ(disk.written().size(), 3u);
  EXPECT_EQ(OnDisk(), 3);
}

// The end is the exit: what is staged, due or not, is written, and nothing is left half-made.
TEST_P(SideFileWritingTest, TheEndWritesEverythingStaged) {
  disk.Slow(20ms);
  writer->Change(1);
  writer->Tick(0.0);
  writer->Change(2);
  writer->Tick(0.5);  // not due
  EXPECT_TRUE(writer->dirty());
  writer.reset();
  EXPECT_EQ(disk.written().size(), 2u);
  EXPECT_EQ(OnDisk(), 2);
  EXPECT_TRUE(dir.Temps().empty());
}

// A failed write keeps the change, is retried after a second, and is
// reported once on failing and once on recovering.
TEST_P(SideFileWritingTest, AFailedWriteIsKeptAndRetried) {
  ::testing::internal::CaptureStderr();
  disk.Fail(1);
  writer->Change(1);
  writer->Tick(0.0);
  const bool failed = Eventually([&] { return writer->dirty() && disk.attempts() == 1; });
  writer->Tick(0.9);
  const bool waited = writer->dirty();
  writer->Tick(1.0);
  const bool idle = writer->WaitIdle();
  const std::string log = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(failed) << "the failed write leaves the change staged";
  EXPECT_TRUE(waited) << "no retry within a second";
  ASSERT_TRUE(idle);
  EXPECT_EQ(disk.attempts(), 2);
  EXPECT_EQ(OnDisk(), 1);
  EXPECT_NE(log.find("cannot write"), std::string::npos) << log;
  EXPECT_EQ(log.find("cannot write"), log.rfind("cannot write")) << log;
  EXPECT_NE(log.find("written again"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Writers, SideFileWritingTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
