// The level's self-closing notice: its text, its stay on game time, and a
// reopening that an earlier stay must not cut short.
#include "ui/popups/NotificationInGame.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "platform/ui/Text.h"
#include "ui/popups/GamePlayPopupController.h"

namespace popups_test {
namespace {

constexpr int kStayFrames = 60;  // stayDuration 1 s

class NotificationInGameTest : public PopupFixture {
 protected:
  NotificationInGameTest()
      : manager(Manager<GamePlayPopupController>()), notice(Popup<NotificationInGame>("Notice")) {
    notice.descriptionTxt = &Element("Text", notice, {0, 0}, {600, 60}).gameObject().AddComponent<Text>();
    notice.stayDuration = 1.0f;
    manager.notificationInGame = &notice;
  }
  bool Open() const { return Active(notice); }

  GamePlayPopupController& manager;
  NotificationInGame& notice;
};

TEST_F(NotificationInGameTest, ShowsTheTextThenClosesItselfAfterItsStayOfGameTime) {
  manager.ShowNotificationText("Ads is still coming. Please try again later.");
  EXPECT_EQ(notice.descriptionTxt->text, "Ads is still coming. Please try again later.");
  int frames = 0;
  while (!notice.isClosing() && frames < 1000) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, kAnimationFrames + kStayFrames, 2) << "opened, then its stay";
  Frames(kAnimationFrames);
  EXPECT_FALSE(Open());
  EXPECT_EQ(manager.StackCount(), 0);
}

TEST_F(NotificationInGameTest, StandsStillAtTimeScaleZero) {
  engine.time().SetTimeScale(0.0f);
  manager.ShowNotificationText("No internet connection.");
  Frames(kAnimationFrames + 10 * kStayFrames);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(notice.isClosing());
  engine.time().SetTimeScale(1.0f);
  Frames(kStayFrames + 1);
  EXPECT_TRUE(notice.isClosing());
}

// Closed by the back key and shown again: the first opening's stay runs out
// meanwhile, but only the second one's may close it.
TEST_F(NotificationInGameTest, AReopenedNoticeStaysItsOwnFullTime) {
  manager.ShowNotificationText("first");
  Frames(kAnimationFrames);
  BackKey();
  Frames(kAnimationFrames);
  ASSERT_FALSE(Open());
  manager.ShowNotificationText("second");
  Frames(kAnimationFrames + kStayFrames - 3);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(notice.isClosing()) << "the first stay ran out meanwhile";
  EXPECT_EQ(notice.descriptionTxt->text, "second");
}

}  // namespace
}  // namespace popups_test
