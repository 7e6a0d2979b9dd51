/*
 * Checks the magnet's count-down, which spends the saved duration one second at a time while the
 * indicator is shown and the game's magnet flag is on. Init and ActiveMagnetic both start it from
 * the time in the record, so a test sets that time first and then steps frames. The record, not
 * the text, holds the remaining time; the text catches up at the next tick.
 */
#include <gtest/gtest.h>

#include "level/GamePlayController.h"
#include "player/CountersFixture.h"
#include "player/MagneticController.h"

namespace {

struct MagneticControllerTest : CountersFixture {
  MagneticController* magnet = nullptr;
  GamePlayController* game = nullptr;
  engine::GameObject* indicator = nullptr;
  engine::ui::Text* duration = nullptr;

  void SetUp() override {
    CountersFixture::SetUp();
    game = &Object("GamePlay").AddComponent<GamePlayController>();
    indicator = &Object("MagnetIndicator");
    duration = &Label("Duration", indicator);
    indicator->SetActive(false);
    magnet = &Object("MagneticController").AddComponent<MagneticController>();
    magnet->magnetObj = indicator;
    magnet->durationText = duration;
  }
  // UpdateMagnetDuration adds to the saved time, so the difference is passed to land on exactly s.
  void Seconds(int64_t s) { UserDataController::UpdateMagnetDuration(s - UserDataController::GetMagneticDuration()); }
  void OneSecond() { Frames(60); }
};

TEST(MagnetDurationText, MinutesAndSecondsOfTheTimeSpan) {
  const struct {
    int64_t seconds;
    const char* shown;
  } cases[] = {{30, "00:30"}, {1, "00:01"}, {59, "00:59"}, {60, "01:00"}, {754, "12:34"}, {3690, "01:30"}, {0, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(MagneticController::FormatDuration(c.seconds), c.shown) << c.seconds;
}

TEST_F(MagneticControllerTest, CountsDownOneSavedSecondAtATimeThenHides) {
  Seconds(30);
  magnet->Init();
  EXPECT_TRUE(indicator->activeSelf());
  EXPECT_TRUE(game->magnetActive());
  EXPECT_EQ(duration->text, "00:30");
  Frames(59);
  EXPECT_EQ(duration->text, "00:30");
  EXPECT_EQ(Saved().magnetDuration, 30);
  // Two frames rather than one, so the check does not hang on which side of the 60th frame the
  // tick falls.
  Frames(2);
  EXPECT_EQ(duration->text, "00:29");
  EXPECT_EQ(Saved().magnetDuration, 29) << "each second is saved as it goes";

  // 29 - 28 = 1 second left; the tick after this loop reaches zero and must hide the indicator and
  // clear the flag.
  for (int s = 0; s < 28; ++s) OneSecond();
  EXPECT_EQ(duration->text, "00:01");
  EXPECT_TRUE(indicator->activeSelf());
  OneSecond();
  EXPECT_FALSE(indicator->activeSelf());
  EXPECT_FALSE(game->magnetActive());
  EXPECT_EQ(Saved().magnetDuration, 0);
  EXPECT_FALSE(magnet->IsActiveMagnetic());
}

TEST_F(MagneticControllerTest, TheCountDownStandsStillWhileTheLevelIsFrozen) {
  Seconds(5);
  magnet->Init();
  SetTimeScale(0.0f);
  Frames(300);
  EXPECT_EQ(UserDataController::GetMagneticDuration(), 5);
  EXPECT_EQ(duration->text, "00:05");
  SetTimeScale(1.0f);
  Frames(61);
  EXPECT_EQ(UserDataController::GetMagneticDuration(), 4);
}

TEST_F(MagneticControllerTest, ASecondMagnetAddsTimeToTheRunningCountDown) {
  Seconds(10);
  magnet->ActiveMagnetic();
  Frames(61);
  UserDataController::UpdateMagnetDuration(20);  // as the pickup does before calling
  magnet->ActiveMagnetic();
  // The record already holds 9 + 20 = 29, but the text changes only with the next tick, which
  // takes it to 28.
  EXPECT_EQ(duration->text, "00:09") << "no second count-down starts";
  OneSecond();
  EXPECT_EQ(duration->text, "00:28");
  for (int s = 0; s < 5; ++s) OneSecond();
  // Six ticks since the pickup: 29 - 6 = 23. Two count-downs side by side would have taken 12.
  EXPECT_EQ(UserDataController::GetMagneticDuration(), 23) << "one second per second, not two";
}

TEST_F(MagneticControllerTest, NothingStartsWithoutSavedTime) {
  Seconds(0);
  magnet->Init();
  magnet->ActiveMagnetic();
  Frames(120);
  EXPECT_FALSE(indicator->activeSelf());
  EXPECT_FALSE(game->magnetActive());
  EXPECT_EQ(UserDataController::GetMagneticDuration(), 0);
}

TEST_F(MagneticControllerTest, HidingTheIndicatorStopsSpendingTime) {
  Seconds(10);
  magnet->Init();
  Frames(61);
  indicator->SetActive(false);
  // Five seconds that would have cost 5 if the count-down had gone on without its indicator.
  Frames(300);
  EXPECT_EQ(UserDataController::GetMagneticDuration(), 9) << "the rest carries over to the next level";
}

}  // namespace
