// The desktop's local notifications: the schedule file outlives a run, what
// falls due is shown once, and a damaged file is an empty schedule.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/services/LocalNotificationService.h"
#include "platform/services/RecordingNotificationPresenter.h"
#include "platform/storage/ScratchDir.h"

namespace {

using engine::DateTime;
using engine::LocalNotificationService;
using engine::Notification;
using engine::PendingNotification;

// A time in December 2026. The result of FromParts is dereferenced unchecked, so the arguments
// must form a real date.
DateTime At(int day, int hour, int minute = 0) { return *DateTime::FromParts(2026, 12, day, hour, minute); }

Notification Reminder(const char* body, DateTime when, int id) {
  return {"Gift await! \U0001F381 ", body, "DefaultChannel", when, id};
}

class LocalNotificationServiceTest : public ::testing::Test {
 protected:
  // Each call stands for a new start of the program: a fresh service over the same schedule file,
  // with its channels set. All of them present into the one shown list.
  std::unique_ptr<LocalNotificationService> Run(bool withFile = true) {
    auto service = std::make_unique<LocalNotificationService>(
        withFile ? file : std::filesystem::path(), std::make_unique<engine::RecordingNotificationPresenter>(shown));
    service->Initialize({{"DefaultChannel", "Default Game Channel", "Generic notifications"}});
    return service;
  }

  ScratchDir dir;
  // Built from dir, so it must be declared after it.
  std::filesystem::path file = dir.path() / LocalNotificationService::kFileName;
  std::vector<Notification> shown;
};

TEST_F(LocalNotificationServiceTest, TheScheduleSurvivesARestartUntilItIsCancelled) {
  const std::vector<PendingNotification> scheduled = {
      {Reminder("\U0001F498\U0000FE0F Did you receive the gift today?", At(31, 8), 0), true},
      {{"", "no id", "GameChannel", At(31, 9, 30), std::nullopt}, false},
  };
  {
    // No WaitIdle here: the test expects the schedule to be on disk once first is destroyed at the
    // end of this scope.
    auto first = Run();
    for (const PendingNotification& p : scheduled) first->Schedule(p.notification, p.reschedule);
  }
  EXPECT_TRUE(std::filesystem::exists(file));
  auto second = Run();
  EXPECT_EQ(second->Pending(), scheduled);  // texts byte for byte, the missing id, both flags
  second->CancelAllNotifications();
  // second is still alive when the next service reads the file, so its writing has to be finished
  // first.
  ASSERT_TRUE(second->WaitIdle());
  EXPECT_TRUE(Run()->Pending().empty());
}

TEST_F(LocalNotificationServiceTest, WhatFallsDueIsShownOnceInDeliveryOrderAndLeavesTheSchedule) {
  auto service = Run();
  std::vector<std::string> received;
  service->OnNotificationReceived([&](const Notification& n) { received.push_back(n.body); });
  // Scheduled latest first and with unrelated ids, so the expected order can only come from the
  // delivery times.
  service->Schedule(Reminder("later", At(31, 10), 1), false);
  service->Schedule(Reminder("second", At(31, 9), 0), false);
  service->Schedule(Reminder("first", At(30, 23), 2), false);

  service->Deliver(At(30, 22));
  EXPECT_TRUE(shown.empty());
  // One call hands out two: "first", due the evening before, and "second", due at this very
  // minute. The call a minute later must not repeat them, and "later" waits for 10:00.
  service->Deliver(At(31, 9));  // exactly on time counts
  service->Deliver(At(31, 9, 1));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].body, "first");
  EXPECT_EQ(shown[1].body, "second");
  EXPECT_EQ(received, (std::vector<std::string>{"first", "second"}));
  ASSERT_EQ(service->Pending().size(), 1u);
  ASSERT_TRUE(service->WaitIdle());
  EXPECT_EQ(Run()->Pending().size(), 1u);  // the file lost the shown ones too
}

TEST_F(LocalNotificationServiceTest, NothingIsHandedOutBeforeTheChannelsAreSet) {
  // Built directly because Run would already set the channels.
  LocalNotificationService service({}, std::make_unique<engine::RecordingNotificationPresenter>(shown));
  EXPECT_FALSE(service.Initialized());
  EXPECT_FALSE(service.CreateNotification().has_value());
  // Even an empty list of channels counts as set.
  service.Initialize({});
  EXPECT_TRUE(service.CreateNotification().has_value());
}

TEST_F(LocalNotificationServiceTest, ADamagedScheduleFileIsAnEmptyScheduleAndIsWrittenAfresh) {
  // JSON that breaks off, JSON whose root is not an object, and a list whose entries are unusable:
  // one has no time, the other is a number.
  const char* damaged[] = {"{\"pending\": [", "[1, 2]", "{\"pending\": [{\"title\": \"no time\"}, 7]}"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    std::filesystem::create_directories(dir.path());
    // The temporary stream closes at the end of this statement, so the text is on disk before Run
    // reads it.
    std::ofstream(file) << text;
    auto service = Run();
    EXPECT_TRUE(service->Pending().empty());
    service->Schedule(Reminder("fresh", At(31, 8), 0), true);
    ASSERT_TRUE(service->WaitIdle());
    EXPECT_EQ(Run()->Pending().size(), 1u);
  }
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);  // not a file at all
  EXPECT_TRUE(Run()->Pending().empty());
}

}  // namespace
