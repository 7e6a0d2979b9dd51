/*
 * Checks how SettleLastWin turns a stored win into progress: it pays the coins, moves the player
 * on only if the win was for the current level, and clears the win so that a second call changes
 * nothing.
 */
#include "ui/scenes/MenuStartButton.h"

#include <gtest/gtest.h>

#include "player/UserDataController.h"

namespace {

// The player record is static and outlives a test, so it is reset on both sides.
struct MenuStartButtonTest : ::testing::Test {
  void SetUp() override { UserDataController::Reset(); }
  void TearDown() override { UserDataController::Reset(); }
};

TEST_F(MenuStartButtonTest, AStoredWinIsPaidAndAdvancedOnce) {
  UserDataController::UpdateLevel(1);
  UserDataController::UpdateLevel(2);  // playing level 3
  UserDataController::SetLevelWin(3, 12);
  const int64_t purse = UserDataController::GetCurrentCoin();

  MenuStartButton::SettleLastWin();
  EXPECT_EQ(UserDataController::GetCurrentCoin(), purse + 12);
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 4);
  EXPECT_FALSE(UserDataController::IsLastLevelWin());

  MenuStartButton::SettleLastWin();
  EXPECT_EQ(UserDataController::GetCurrentCoin(), purse + 12);
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 4);
}

TEST_F(MenuStartButtonTest, AReplayedLevelPaysItsCoinsButDoesNotAdvance) {
  // Five wins put the player on level 6, so a win on level 3 is a replay: 7 coins, no advance.
  for (int won = 1; won <= 5; ++won) UserDataController::UpdateLevel(won);  // playing level 6
  UserDataController::SetLevelWin(3, 7);
  const int64_t purse = UserDataController::GetCurrentCoin();
  MenuStartButton::SettleLastWin();
  EXPECT_EQ(UserDataController::GetCurrentCoin(), purse + 7);
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 6);
}

}  // namespace
