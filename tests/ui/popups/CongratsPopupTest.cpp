// The congratulations popup: one skin offered for an ad, or a list confirmed one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuPopupFixture.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "player/UserDataController.h"
#include "ui/popups/CongratsPopup.h"

namespace popups_test {
namespace {

// Assembles a CongratsPopup by hand from plain elements and gives it to the menu, whose Show
// methods the tests then call. Buttons are pressed by invoking onClick directly.
class CongratsPopupTest : public MenuPopupFixture {
 protected:
  CongratsPopupTest() : popup(Popup<CongratsPopup>("Congrats")) {
    engine::RegisterSkeletonComponents();
    popup.red = &Ball("Red");
    popup.blue = &Ball("Blue");
    popup.gotItButton = &MakeButton("GotIt");
    popup.okButton = &MakeButton("Ok");
    popup.skipButton = &MakeButton("Skip");
    popup.tryItText = &Element("TryIt", canvas, {0, 0}, {10, 10}).gameObject();
    popup.congratText = &Element("Congrat", canvas, {0, 0}, {10, 10}).gameObject();
    menu.congratsPopup = &popup;
  }
  // The view gets skeleton data but no skin, so a skin name read later comes from what the popup
  // did.
  engine::SkeletonGraphic& Ball(const std::string& name) {
    auto& view = Element(name, canvas, {0, 0}, {100, 100}).gameObject().AddComponent<engine::SkeletonGraphic>();
    view.skeletonData = engine.assets().Load<engine::SkeletonData>("skeletons/ball");
    return view;
  }
  static std::string Wears(const engine::SkeletonGraphic& view) {
    return view.skeleton() && view.skeleton()->skin() ? view.skeleton()->skin()->name : "<none>";
  }
  static bool Shown(const engine::Ref<engine::ui::Button>& button) { return button->gameObject().activeSelf(); }
  // The skip button is hidden by a scale of 0 rather than by deactivation, so this is what shows
  // its growth.
  float SkipScale() const { return popup.skipButton->transform().localScale().x; }

  CongratsPopup& popup;
};

TEST_F(CongratsPopupTest, TheSkipButtonStaysInvisibleForTwoAndAHalfSecondsThenGrowsOverOne) {
  menu.ShowCongratsPopup("7");
  // One skin id dresses both balls: "7" becomes "7_1" on red and "7_2" on blue.
  EXPECT_EQ(Wears(*popup.red), "7_1");
  EXPECT_EQ(Wears(*popup.blue), "7_2");
  EXPECT_TRUE(Shown(popup.gotItButton));
  EXPECT_TRUE(popup.tryItText->activeSelf());
  EXPECT_FALSE(Shown(popup.okButton));
  EXPECT_FALSE(popup.congratText->activeSelf());
  EXPECT_TRUE(UserDataController::IsInUnlockProgress("7"));

  Frames(149);  // 2.48 s
  EXPECT_EQ(SkipScale(), 0.0f);
  // 149 + 31 = 180 frames, 3.0 s at 60 frames a second. The bounds are wide, so they show growth
  // under way without fixing its curve.
  Frames(31);  // half a second into its growth
  EXPECT_GT(SkipScale(), 0.2f);
  EXPECT_LT(SkipScale(), 0.9f);
  // 212 frames are about 3.53 s, just past the end of a one-second growth that began at 2.5 s.
  Frames(32);
  EXPECT_FLOAT_EQ(SkipScale(), 1.0f);

  popup.skipButton->onClick.Invoke();
  Frames(kAnimationFrames);
  EXPECT_FALSE(Active(popup));
  EXPECT_FALSE(UserDataController::IsSkinUnlock("7")) << "declining leaves the skin locked";
}

TEST_F(CongratsPopupTest, TheWatchedAdUnlocksAndSelectsTheSkinThenAsksForConfirmation) {
  LoadAd();
  menu.ShowCongratsPopup("7");
  // The lambda names the awaited result, the unlocked skin, rather than a number of frames.
  WatchAd(*popup.gotItButton, [] { return UserDataController::IsSkinUnlock("7"); });
  EXPECT_EQ(UserDataController::GetSelectedSkin(), "7");
  EXPECT_TRUE(Shown(popup.okButton));
  EXPECT_TRUE(popup.congratText->activeSelf());
  EXPECT_FALSE(Shown(popup.gotItButton));
  EXPECT_FALSE(Shown(popup.skipButton));
  popup.okButton->onClick.Invoke();
  Frames(kAnimationFrames);
  EXPECT_FALSE(Active(popup));
}

TEST_F(CongratsPopupTest, AListOfThreeSkinsShowsEachAndTheThirdConfirmationClosesAndCallsBack) {
  int closed = 0;
  menu.ShowUnlockSkinsPopup({"3", "5", "8"}, [&closed] { ++closed; });
  for (const char* skin : {"3", "5", "8"}) {
    SCOPED_TRACE(skin);
    EXPECT_EQ(Wears(*popup.red), std::string(skin) + "_1");
    EXPECT_TRUE(Shown(popup.okButton));
    EXPECT_FALSE(Shown(popup.gotItButton));
    // Read before the click, so in the third pass it still proves that two confirmations did not
    // run the callback.
    EXPECT_EQ(closed, 0);
    popup.okButton->onClick.Invoke();
    Frame();
  }
  // Just one frame has passed since the third click, so the callback may not wait for the closing
  // animation, which is stepped below.
  EXPECT_EQ(closed, 1);
  Frames(kAnimationFrames);
  EXPECT_FALSE(Active(popup));
  EXPECT_EQ(menu.StackCount(), 0);
}

// A single-skin opening keeps the closing callback of the last list opening.
TEST_F(CongratsPopupTest, ASingleSkinAfterAListStillRunsTheListsCallbackOnClosing) {
  int closed = 0;
  menu.ShowUnlockSkinsPopup({"3"}, [&closed] { ++closed; });
  popup.okButton->onClick.Invoke();
  Frames(kAnimationFrames);
  ASSERT_EQ(closed, 1);
  menu.ShowCongratsPopup("9");
  popup.Close();
  // No frame runs after Close, so the kept callback must fire within that call, taking the count
  // from 1 to 2.
  EXPECT_EQ(closed, 2);
}

TEST_F(CongratsPopupTest, FireworksBurstUnderThePopupOnlyWhileItIsOpen) {
  GameObject& burst = Element("Firework", canvas, {0, 0}, {1, 1}).gameObject();
  burst.SetActive(false);
  popup.firework = &burst;
  menu.ShowCongratsPopup("7");
  // 240 frames are 4 s; with gaps of at most a second, three bursts are certain to fit even if the
  // first comes late.
  Frames(240);  // four seconds, at most a second between bursts
  EXPECT_GE(popup.transform().childCount(), 3);
  EXPECT_FLOAT_EQ(popup.transform().GetChild(0)->localScale().x, CongratsPopup::kFireworkScale);
  popup.Close();
  Frames(kAnimationFrames);
  // Counted once the closing is over, so bursts added during it belong to the baseline. A routine
  // still running would add several more in the next 240 frames.
  const int bursts = popup.transform().childCount();
  Frames(240);
  EXPECT_EQ(popup.transform().childCount(), bursts) << "the routine ends with the hidden popup";
}

// The stars on show when the popup closes go with it: none piles up, none
// comes back at the next opening.
TEST_F(CongratsPopupTest, TheStarsGoWhenThePopupClosesAndNoneReturnsAtTheNextOpening) {
  GameObject& burst = Element("Firework", canvas, {0, 0}, {1, 1}).gameObject();
  burst.SetActive(false);
  popup.firework = &burst;
  // Both rounds use the same popup, so the zero count at the start of the second shows that no
  // star was carried over.
  for (const char* skin : {"7", "8"}) {
    SCOPED_TRACE(skin);
    menu.ShowCongratsPopup(skin);
    Frame();
    EXPECT_EQ(popup.transform().childCount(), 0) << "an opening starts without stars";
    Frames(240);
    // Without stars on show here, the zero after closing would hold trivially.
    ASSERT_GE(popup.transform().childCount(), 3);
    popup.Close();
    // One frame beyond the closing gives the removal of the stars time to take effect before they
    // are counted.
    Frames(kAnimationFrames + 1);
    ASSERT_FALSE(Active(popup));
    EXPECT_EQ(popup.transform().childCount(), 0);
  }
}

}  // namespace
}  // namespace popups_test
