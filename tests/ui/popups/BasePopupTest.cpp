/*
 * Drives popups through opening, closing and the back key by stepping frames, then checks three
 * things together: the animated value, the manager's stack and the log of callbacks. Frame counts
 * are split at kHalfway, so a test can look at a popup in mid-animation and again when
 * kAnimationFrames have passed. The log keeps growing across openings, so tests that compare it
 * whole after earlier activity clear it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PopupFixture.h"

namespace popups_test {
namespace {

class BasePopupTest : public PopupFixture {
 protected:
  BasePopupTest() : manager(Manager<PopupController>()) {}
  PopupController& manager;
};

// Every animated type, over a level frozen at time scale 0: each opening
// starts hidden, moves on unscaled time, ends shown; each closing moves back,
// leaves the stack only at its end and hides the popup.
TEST_F(BasePopupTest, EveryAnimationOpensAndClosesAtTimeScaleZero) {
  using Read = std::function<float(const BasePopup&)>;
  // Each reader reduces an animation to one number, which lets a single loop check scaling,
  // sliding and fading alike.
  const Read scale = [](const BasePopup& p) { return p.transform().localScale().x; };
  const Read x = [](const BasePopup& p) { return p.transform().localPosition().x; };
  const Read y = [](const BasePopup& p) { return p.transform().localPosition().y; };
  const Read alpha = [](const BasePopup& p) { return p.GetComponent<CanvasGroup>()->alpha; };
  const struct {
    PopupDisplayType type;
    Read read;
    // Horizontal slides start at 1280 + 100 = 1380 and vertical ones at 720 + 100 = 820. The sign
    // is the side: LeftToRight waits at negative x, UptoBottom at positive y.
    float hidden;  // 100 units beyond the manager's 1280x720 for the slides
    float shown;
  } cases[] = {
      {PopupDisplayType::Zoom, scale, 0.0f, 1.0f},          {PopupDisplayType::LeftToRight, x, -1380.0f, 0.0f},
      {PopupDisplayType::RightToLeft, x, 1380.0f, 0.0f},    {PopupDisplayType::UptoBottom, y, 820.0f, 0.0f},
      {PopupDisplayType::BottomToUp, y, -820.0f, 0.0f},     {PopupDisplayType::FadeIn, alpha, 0.0f, 1.0f},
  };
  // An animation driven by scaled time would stay at its hidden value and fail the halfway check.
  engine.time().SetTimeScale(0.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const float end = c.shown;
    BasePopup& popup = Popup("A", c.type);
    log.clear();
    Open(popup, manager);
    // Read before any frame is stepped, so Open itself must put the popup at its hidden value.
    EXPECT_FLOAT_EQ(c.read(popup), c.hidden);
    EXPECT_EQ(log, (Log{"open:A"}));
    Frames(kHalfway);
    EXPECT_NE(c.read(popup), c.hidden) << "it moves while the game time stands still";
    EXPECT_NE(c.read(popup), end);
    // Together with the first half this makes exactly kAnimationFrames, by which the end value and
    // the "opened" callback are due.
    Frames(kAnimationFrames - kHalfway);
    EXPECT_FLOAT_EQ(c.read(popup), end);
    EXPECT_EQ(log, (Log{"open:A", "opened:A"}));

    popup.Close();
    Frames(kHalfway);
    EXPECT_NE(c.read(popup), end);
    EXPECT_TRUE(Active(popup));
    EXPECT_EQ(manager.StackCount(), 1) << "stacked until the closing ends";
    Frames(kAnimationFrames - kHalfway);
    EXPECT_FLOAT_EQ(c.read(popup), c.hidden);
    EXPECT_FALSE(Active(popup));
    EXPECT_EQ(manager.StackCount(), 0);
    EXPECT_EQ(log, (Log{"open:A", "opened:A", "close:A", "closed:A"}));
  }
}

TEST_F(BasePopupTest, NoneShowsAndHidesAtOnceAndRunsBothEndCallbacks) {
  Canvas& lock = MakeCanvas("Lock");
  manager.lockSceneCanvas = &lock;
  BasePopup& popup = Popup("A", PopupDisplayType::None);
  // No frame is stepped in this test, so both opening callbacks must run inside Open and both
  // closing ones inside Close.
  Open(popup, manager);
  EXPECT_EQ(log, (Log{"open:A", "opened:A"}));
  EXPECT_FALSE(lock.enabled()) << "the end of every opening releases the scene lock";
  popup.Close();
  EXPECT_EQ(log, (Log{"open:A", "opened:A", "close:A", "closed:A"}));
  EXPECT_FALSE(Active(popup));
  EXPECT_EQ(manager.StackCount(), 0);
}

TEST_F(BasePopupTest, RandomDrawsItsAnimationAtTheFirstOpeningAndKeepsIt) {
  BasePopup& popup = Popup("A", PopupDisplayType::Random);
  // Closing before the first opening logs the request but no end, and must not use up the random
  // draw.
  popup.Close();
  EXPECT_EQ(log, (Log{"close:A"})) << "never opened: nothing to close";
  EXPECT_EQ(popup.displayType, PopupDisplayType::Random);

  Open(popup, manager);
  const PopupDisplayType drawn = popup.displayType;
  EXPECT_GE(static_cast<int>(drawn), static_cast<int>(PopupDisplayType::Zoom));
  EXPECT_LE(static_cast<int>(drawn), static_cast<int>(PopupDisplayType::FadeIn));
  // A fresh draw could repeat the same type once by chance; five reopenings make that unlikely.
  for (int round = 0; round < 5; ++round) {
    Frames(kAnimationFrames);
    popup.Close();
    Frames(kAnimationFrames);
    EXPECT_FALSE(Active(popup));
    Open(popup, manager);
    EXPECT_EQ(popup.displayType, drawn);
  }
}

// Escape pressed again while the top popup is still closing must not release
// the entry of the popup below it.
TEST_F(BasePopupTest, ABackKeyDuringTheClosingClosesNothingMore) {
  BasePopup& below = Popup("A");
  BasePopup& top = Popup("B");
  Open(below, manager);
  Open(top, manager);
  Frames(kAnimationFrames);
  BackKey();
  Frames(5);
  BackKey();
  Frames(kAnimationFrames);
  EXPECT_FALSE(Active(top));
  EXPECT_TRUE(Active(below));
  EXPECT_EQ(manager.StackCount(), 1);
  EXPECT_EQ(manager.TopPopup(), &below);
  // The second press must not start another closing of B either, which the stack count alone would
  // not show.
  EXPECT_EQ(std::count(log.begin(), log.end(), "close:B"), 1);
}

// Shown again halfway through its closing, a popup is stacked once, on top
// of the one below, ends open, and the next back key closes it for good.
TEST_F(BasePopupTest, APopupReopenedWhileClosingIsStackedOnceAndTheNextBackKeyClosesIt) {
  // One type each for scale, position and alpha, the values that a half-finished closing leaves
  // away from their shown state.
  for (PopupDisplayType type : {PopupDisplayType::Zoom, PopupDisplayType::RightToLeft, PopupDisplayType::FadeIn}) {
    SCOPED_TRACE(static_cast<int>(type));
    BasePopup& below = Popup("A");
    BasePopup& popup = Popup("B", type);
    Open(below, manager);
    Open(popup, manager);
    Frames(kAnimationFrames);
    BackKey();
    Frames(kHalfway);
    // If the closing were already over, the next Open would be an ordinary one and the checks
    // below would prove nothing about reopening.
    ASSERT_TRUE(popup.isClosing());
    Open(popup, manager);
    EXPECT_FALSE(popup.isClosing());
    EXPECT_EQ(manager.StackCount(), 2);
    EXPECT_EQ(manager.TopPopup(), &popup);
    EXPECT_EQ(popup.GetSortingOrder(), 20);
    EXPECT_EQ(manager.CanvasSortingOrder(), 10);

    // Longer than what remained of the old closing, so had it not been cancelled it would have
    // hidden the popup by now.
    Frames(kAnimationFrames);
    EXPECT_TRUE(Active(popup)) << "the old closing does not hide it";
    EXPECT_EQ(popup.transform().localScale().x, 1.0f);
    EXPECT_EQ(popup.transform().localPosition().x, 0.0f);
    EXPECT_EQ(popup.GetComponent<CanvasGroup>()->alpha, 1.0f);
    log.clear();
    BackKey();
    Frames(kAnimationFrames);
    EXPECT_EQ(log, (Log{"close:B", "closed:B"}));
    EXPECT_FALSE(Active(popup));
    EXPECT_EQ(manager.StackCount(), 1);
    EXPECT_EQ(manager.TopPopup(), &below);
    below.Close();
    Frames(kAnimationFrames);
    // The next type opens its own pair and expects a stack of two, so nothing may be left over
    // from this round.
    ASSERT_EQ(manager.StackCount(), 0);
  }
}

}  // namespace
}  // namespace popups_test
