// The reminders: their channels, delivery times, one per channel per run, and
// a new run cancelling what the last one left.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/object/Scene.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/ManualClock.h"
#include "platform/services/RecordingNotificationPresenter.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/ScratchDir.h"
#include "player/UserDataController.h"
#include "rewards/CustomNotification.h"

namespace {

using engine::DateTime;
using engine::Notification;

// A time in December 2026. Days run from 1 to 31, since the result of FromParts is dereferenced
// unchecked; times in January 2027 are spelled out with FromParts.
DateTime At(int day, int hour, int minute = 0) { return *DateTime::FromParts(2026, 12, day, hour, minute); }

class CustomNotificationTest : public ::testing::Test {
 protected:
  CustomNotificationTest() { UserDataController::Use(store, clock); }
  ~CustomNotificationTest() override { UserDataController::Reset(); }

  // A run of the game: a fresh service on the same schedule file, and the
  // controller's first frame (the application starts with focus).
  CustomNotification& StartRun() {
    // Replacing the engine first destroys the last run's controller while the service it points to
    // still exists; the next line ends that service.
    controllerEngine = std::make_unique<engine::Engine>();
    service.reset();  // the last run ends, its schedule written, before the next reads it
    service = std::make_unique<engine::LocalNotificationService>(
        dir.path() / engine::LocalNotificationService::kFileName,
        std::make_unique<engine::RecordingNotificationPresenter>(shown));
    engine::GameObject& go = controllerEngine->scenes().activeScene().CreateGameObject("Notifications");
    CustomNotification& controller = go.AddComponent<CustomNotification>();
    // Set before the first step, because that frame already sets up the channels and schedules the
    // game reminder through it.
    controller.manager = service.get();
    controllerEngine->Step();
    return controller;
  }
  // The first pending reminder of a channel, or null if there is none. The pointer leads into the
  // service's own list, so use it before anything more is scheduled or another run starts.
  const engine::PendingNotification* PendingOn(const char* channel) const {
    const auto& pending = service->Pending();
    const auto it = std::find_if(pending.begin(), pending.end(),
                                 [&](const engine::PendingNotification& p) { return p.notification.group == channel; });
    return it == pending.end() ? nullptr : &*it;
  }
  // The tests accept any text of the set and do not pin down which one is picked.
  static bool OneOf(const CustomNotification::Texts& texts, const std::string& body) {
    return std::find(texts.begin(), texts.end(), body) != texts.end();
  }

  ScratchDir dir;
  engine::ManualClock clock{At(30, 10, 30)};
  std::ostringstream saveLog;
  engine::SaveStore store{dir.path(), clock, saveLog};
  std::vector<Notification> shown;
  std::unique_ptr<engine::LocalNotificationService> service;
  // Declared last and so destroyed first: the controller goes before the service, and the service
  // before the list its presenter fills.
  std::unique_ptr<engine::Engine> controllerEngine;
};

TEST_F(CustomNotificationTest, TheFirstFocusSetsUpTheChannelsAndTheGameReminderForTomorrow) {
  StartRun();
  ASSERT_TRUE(service->Initialized());
  const std::vector<engine::NotificationChannel> channels = {
      {"DefaultChannel", "Default Game Channel", "Generic notifications"},
      {"ReminderChannel", "Reminder Channel", "Reminder notifications"},
      {"GameChannel", "Game Channel", "Game notifications"},
  };
  EXPECT_EQ(service->channels(), channels);
  // Starting the game schedules the game reminder alone; the spin and gift reminders wait for
  // their own calls.
  ASSERT_EQ(service->Pending().size(), 1u);
  const engine::PendingNotification& game = service->Pending()[0];
  EXPECT_EQ(game.notification.group, "GameChannel");
  EXPECT_EQ(game.notification.identifier, 2);
  EXPECT_EQ(game.notification.title, "");
  EXPECT_TRUE(OneOf(CustomNotification::kGameBodies, game.notification.body));
  // The clock stands at 30 December 10:30, so the reminder is due one day later at the same time.
  EXPECT_EQ(game.notification.deliveryTime, At(31, 10, 30));
  EXPECT_TRUE(game.reschedule);
}

TEST_F(CustomNotificationTest, AStartWithoutFocusWaitsForTheFocusToComeBack) {
  engine::Engine game;
  // Reported before the controller exists, so that its first frames run without focus. StartRun
  // cannot be used here, as its engine starts with focus.
  game.ReportFocus(false);
  game.Step();
  engine::LocalNotificationService local({}, std::make_unique<engine::RecordingNotificationPresenter>(shown));
  CustomNotification& controller =
      game.scenes().activeScene().CreateGameObject("Notifications").AddComponent<CustomNotification>();
  controller.manager = &local;
  // Frames alone must not set anything up; only the return of the focus does.
  game.StepFrames(2);
  EXPECT_FALSE(local.Initialized());
  game.ReportFocus(true);
  game.Step();
  EXPECT_TRUE(local.Initialized());
  EXPECT_EQ(local.Pending().size(), 1u);
  // Losing and regaining the focus a second time must not add another game reminder to the one
  // pending.
  game.ReportFocus(false);
  game.Step();
  game.ReportFocus(true);
  game.Step();
  EXPECT_EQ(local.Pending().size(), 1u) << "set up once";
}

TEST_F(CustomNotificationTest, TheLuckySpinReminderComesEightHoursLaterOrNextMorningFromTwoOClock) {
  // Up to 13:59 the reminder comes eight hours later, so 13:59 gives 21:59. From 14:00, where
  // eight hours would give 22:00, it moves to 8:00 the next day, and the last case carries that
  // over the end of the year.
  const struct {
    DateTime spin;
    DateTime reminder;
  } cases[] = {
      {At(30, 10, 30), At(30, 18, 30)},
      {At(30, 13, 59), At(30, 21, 59)},
      {At(30, 14, 0), At(31, 8)},
      {At(30, 15, 0), At(31, 8)},
      {At(31, 23, 50), *DateTime::FromParts(2027, 1, 1, 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spin.ToText());
    clock.Set(c.spin);
    // Every case needs a run of its own, since a channel takes one reminder per run. The clock is
    // set before it, as the delivery time is counted from the moment of the call.
    StartRun().SetLuckySpinReminder();
    const engine::PendingNotification* spin = PendingOn("ReminderChannel");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->notification.deliveryTime, c.reminder);
    EXPECT_EQ(spin->notification.title, "Free Spin await! \U0001F381 ");
    EXPECT_EQ(spin->notification.identifier, 1);
    EXPECT_TRUE(OneOf(CustomNotification::kSpinBodies, spin->notification.body));
    EXPECT_FALSE(spin->reschedule);
  }
}

TEST_F(CustomNotificationTest, TheDailyGiftReminderIsAtEightTodayBeforeEightElseTomorrow) {
  // Eight o'clock sharp already counts as too late for today. The last case has the time of the
  // first and differs only in the argument true, which moves the reminder from today to tomorrow.
  const struct {
    DateTime claim;
    bool receive;
    DateTime reminder;
  } cases[] = {
      {At(30, 7, 15), false, At(30, 8)},
      {At(30, 8, 0), false, At(31, 8)},
      {At(30, 9, 0), false, At(31, 8)},
      {At(30, 7, 15), true, At(31, 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.claim.ToText());
    clock.Set(c.claim);
    StartRun().DailyRewardResetReminder(c.receive);
    const engine::PendingNotification* gift = PendingOn("DefaultChannel");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->notification.deliveryTime, c.reminder);
    EXPECT_EQ(gift->notification.title, "Gift await! \U0001F381 ");
    EXPECT_EQ(gift->notification.identifier, 0);
    EXPECT_TRUE(OneOf(CustomNotification::kGiftBodies, gift->notification.body));
    // The gift and game reminders carry the reschedule flag; the spin reminder does not.
    EXPECT_TRUE(gift->reschedule);
  }
}

TEST_F(CustomNotificationTest, EachChannelIsScheduledOncePerRunTheFirstRequestWinning) {
  CustomNotification& controller = StartRun();
  controller.SetLuckySpinReminder();
  // A second spin request at 11:30 would be due at 19:30, so the 18:30 expected below shows that
  // the first one was kept.
  clock.Advance(std::chrono::hours(1));
  controller.SetLuckySpinReminder();
  controller.PlayGameReminder(3);  // the game reminder of the start holds its identifier
  controller.DailyRewardResetReminder(false);
  // Both gift requests would fall on 31 December at 8:00, so the time cannot tell them apart; the
  // count of three shows that the second added nothing.
  controller.DailyRewardResetReminder(true);
  ASSERT_EQ(service->Pending().size(), 3u);
  EXPECT_EQ(PendingOn("ReminderChannel")->notification.deliveryTime, At(30, 18, 30));
  EXPECT_EQ(PendingOn("GameChannel")->notification.deliveryTime, At(31, 10, 30));
  EXPECT_EQ(PendingOn("DefaultChannel")->notification.deliveryTime, At(31, 8));
}

TEST_F(CustomNotificationTest, ANewRunCancelsTheLastRunsRemindersAndSchedulesOnlyTheGameReminder) {
  CustomNotification& first = StartRun();
  first.SetLuckySpinReminder();
  first.DailyRewardResetReminder(false);
  ASSERT_EQ(service->Pending().size(), 3u);

  clock.Set(At(31, 9));
  // The first controller is destroyed in this call, so the reference to it must not be used from
  // here on.
  CustomNotification& second = StartRun();  // reads the file the first run left
  ASSERT_EQ(service->Pending().size(), 1u);
  // One day after the new start at 31 December 9:00, which also tells this reminder from the
  // cancelled one of the first run, due on 31 December at 10:30.
  EXPECT_EQ(service->Pending()[0].notification.deliveryTime, *DateTime::FromParts(2027, 1, 1, 9));
  second.SetLuckySpinReminder();  // a new run may remind again
  EXPECT_NE(PendingOn("ReminderChannel"), nullptr);
}

TEST_F(CustomNotificationTest, AReminderThatFallsDueWhileTheGameRunsIsShown) {
  CustomNotification& controller = StartRun();
  controller.SetLuckySpinReminder();
  // The time is passed in, so the clock stays where it is. One minute early shows nothing, and the
  // exact minute counts as due; the game reminder, due the next day, stays out of the list.
  service->Deliver(At(30, 18, 29));
  EXPECT_TRUE(shown.empty());
  service->Deliver(At(30, 18, 30));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].group, "ReminderChannel");
}

}  // namespace
