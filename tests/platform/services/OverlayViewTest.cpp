// The ad overlay and the review sheet as the player meets them: drawn on top,
// pressed with a pointer or the back key, hiding whatever lies under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderFrame.h"
#include "platform/services/AdOverlayView.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/ReviewSheetView.h"

namespace {

using namespace services_test;
using Log = std::vector<std::string>;

constexpr Vec2 kScreen{1280.0f, 720.0f};  // the input's screen in a headless run

// A game button that notes every press reaching it.
class GameButton final : public IPointerTarget {
 public:
  explicit GameButton(Log& log) : log_(log) {}
  bool HitTest(const PointerPoint&) const override { return true; }  // the whole screen
  // Even with this order the overlays must take a press first; the tests rely on that when they
  // expect no "game pressed".
  PointerOrder pointerOrder() const override { return {1000, 0}; }
  void OnPointerDown(const PointerEventData&) override { log_.push_back("game pressed"); }

 private:
  Log& log_;
};

class OverlayViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pointer system refers to the button from here on, so TearDown unregisters it before the
    // fixture's members are destroyed.
    Input(game.engine).pointers().Register(button);
  }
  void TearDown() override { Input(game.engine).pointers().Unregister(button); }

  std::vector<std::string> ScreenTexts() {
    // Builds the frame from the engine's present state without stepping the game, so a test can
    // look at the screen between two steps. The frame object is reused, and a text no longer drawn
    // must be gone from it.
    frame.Build(game.engine, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    std::vector<std::string> texts;
    for (const DrawText& t : frame.screen.texts()) texts.push_back(t.text);
    return texts;
  }
  bool Shows(const std::string& text) {
    const std::vector<std::string> texts = ScreenTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  void Tap(Vec2 at) {
    // Press and release are queued together and handled by the single step that follows.
    Input(game.engine).Push(InputEvent::PointerDown(InputEvent::kMousePointer, at));
    Input(game.engine).Push(InputEvent::PointerUp(InputEvent::kMousePointer, at));
    game.Steps(1);
  }
  void Back() {
    Input(game.engine).Push(InputEvent::KeyChange(Key::Escape, true));
    // The release is sent too, so that a second call counts as a new press of the key.
    Input(game.engine).Push(InputEvent::KeyChange(Key::Escape, false));
    game.Steps(1);
  }
  // A loaded ad whose events go to the log, shown; one frame later the overlay is up.
  void ShowAd() {
    // The handlers write to the log through this fixture. The ad is the last member declared and
    // so the first destroyed, while the log and the game still exist.
    ad = game.services().ads().CreateRewardedAd("unit-1");
    ad->Subscribe({.onUserEarnedReward = [this](const AdReward&) { log.push_back("reward"); },
                   .onAdClosed = [this] { log.push_back("closed"); }});
    ad->Load({});
    // Waits out the simulated loading time, taken from the network's own timings so the test
    // follows if they change.
    game.Steps(Frames(game.ads().timings().fill));
    ad->Show();
    game.Steps(1);
  }

  // The harness has to be windowed, because a headless one gets no overlay objects and there would
  // be nothing to draw or press.
  ServicesHarness game{HarnessOptions{.windowed = true}};
  Log log;
  GameButton button{log};
  RenderFrame frame;
  std::unique_ptr<IRewardedAd> ad;
};

TEST_F(OverlayViewTest, ThePlayingAdIsDrawnOnTopWithItsCountdownUntilItCloses) {
  EXPECT_TRUE(ScreenTexts().empty());
  ShowAd();
  EXPECT_TRUE(Shows("Reward in 5 s"));
  game.Steps(Frames(1.0));
  EXPECT_TRUE(Shows("Reward in 4 s"));
  // One second of the video has already been stepped, so only the rest is left to play.
  game.Steps(Frames(game.ads().timings().video - 1.0));
  EXPECT_TRUE(Shows("Reward earned!"));
  // The reward arrives when the video ends, while the end card is still up; the close event
  // follows only after the card's time.
  EXPECT_EQ(log, Log{"reward"});
  game.Steps(Frames(game.ads().timings().endCard));
  EXPECT_EQ(log, (Log{"reward", "closed"}));
  EXPECT_TRUE(ScreenTexts().empty());
}

TEST_F(OverlayViewTest, TheCloseButtonEndsTheAdEarlyWithoutRewardAndNoPressReachesTheGame) {
  ShowAd();
  Tap({kScreen.x * 0.5f, kScreen.y * 0.5f});  // the video itself: nothing happens
  EXPECT_TRUE(game.ads().playback());
  // The position comes from the view's own layout, so moving the button doesn't break the test.
  Tap(AdOverlayView::CloseButton(kScreen).Center());
  EXPECT_FALSE(game.ads().playback());
  // Steps well past the point where the video would have ended, to show that no late reward
  // follows an early close.
  game.Steps(Frames(game.ads().timings().video * 2));
  EXPECT_EQ(log, Log{"closed"}) << "no reward, and the game saw no press";
  Tap({10.0f, 10.0f});
  EXPECT_EQ(log.back(), "game pressed") << "once the ad is gone, the game is pressed again";
}

TEST_F(OverlayViewTest, TheBackKeyGoesToTheAdWhileItPlaysAndToTheGameOtherwise) {
  // Returning true marks the key as handled. The entry appears only when the overlay has not taken
  // the key first.
  Input(game.engine).AddBackHandler([this] {
    log.push_back("game back");
    return true;
  });
  ShowAd();
  Back();
  // One more frame gives the close event time to reach the log before it is compared.
  game.Steps(1);
  EXPECT_EQ(log, Log{"closed"});
  Back();
  EXPECT_EQ(log.back(), "game back");
}

TEST_F(OverlayViewTest, TheReviewSheetTakesAStarAndASubmitAndThenEndsTheLaunch) {
  LocalReviewService& review = game.services().localReview();
  auto client = game.services().CreateReviewClient();
  ReviewInfo info;
  // The answer comes during the next step, so the info is not filled in until then.
  client->RequestReviewFlow([&](ReviewErrorCode, ReviewInfo i) { info = i; });
  game.Steps(1);
  bool done = false;
  client->LaunchReviewFlow(info, [&] { done = true; });
  game.Steps(1);
  EXPECT_TRUE(Shows("Enjoying Twinroll?"));

  const ReviewSheetView::Layout layout = ReviewSheetView::Layout::For(kScreen);
  Tap(layout.submit.Center());
  EXPECT_TRUE(review.sheet()) << "no star picked yet";
  // The array counts from zero, so index 3 is the fourth star and gives a rating of 4.
  Tap(layout.stars[3].Center());
  EXPECT_EQ(review.sheet()->stars, 4);
  Tap(layout.submit.Center());
  EXPECT_FALSE(review.sheet());
  // The sheet goes with the tap, but the launch's callback may need one more frame to run.
  game.Steps(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(review.lastSubmittedStars(), 4);
  // The game's button covers the whole screen under the sheet, so an empty log shows that all
  // three taps stopped at the sheet.
  EXPECT_TRUE(log.empty()) << "the game saw none of it";
}

}  // namespace
