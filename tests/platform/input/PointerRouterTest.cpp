/*
 * Checks which target under a finger or the mouse hears each pointer event, and in what order.
 * Tests place named targets, feed events to the router one Frame at a time, and compare the shared
 * log_ with the whole list expected, so an extra event fails as surely as a missing one. A press
 * and the target under the pointer carry over from one Frame to the next, so the order of the
 * Frame calls is the gesture itself.
 */
#include "InputFixture.h"

namespace input_test {
namespace {

// Must differ from kFinger: the router keeps a press per pointer id, and a shared id would merge
// the two.
constexpr int kSecondFinger = 2;
constexpr int kMouse = InputEvent::kMousePointer;

using Router = InputFixture;

TEST_F(Router, TapGivesEnterDownUpClickExit) {
  Target("jump", {100, 100});
  Frame({InputEvent::PointerDown(kFinger, {100, 100})});
  Frame({InputEvent::PointerUp(kFinger, {100, 100})});
  // Enter comes before Down, and Exit closes the list because a lifted finger is over nothing.
  EXPECT_EQ(log_, (Log{"Enter:jump", "Down:jump", "Up:jump", "Click:jump", "Exit:jump"}));
}

// The level's move buttons act on enter and exit: a thumb slides between them.
TEST_F(Router, SlidingOntoAnotherTargetExitsTheFirstThenEntersTheSecond) {
  Target("left", {100, 600});
  Target("right", {250, 600});
  Frame({InputEvent::PointerDown(kFinger, {100, 600})});
  Frame({InputEvent::PointerMove(kFinger, {250, 600})});
  Frame({InputEvent::PointerUp(kFinger, {250, 600})});
  // Drag and Up stay with the pressed target; no click, since the finger left it.
  EXPECT_EQ(log_, (Log{"Enter:left", "Down:left", "Exit:left", "Enter:right", "Drag:left", "Up:left", "Exit:right"}));
}

TEST_F(Router, ReleasingBackOverThePressedTargetClicksIt) {
  Target("a", {100, 100});
  Frame({InputEvent::PointerDown(kFinger, {100, 100})});
  // x = 400 is off the target, which gets its Exit yet keeps the press, so the Drag still reaches
  // it.
  Frame({InputEvent::PointerMove(kFinger, {400, 100})});
  Frame({InputEvent::PointerMove(kFinger, {110, 100})});
  Frame({InputEvent::PointerUp(kFinger, {110, 100})});
  // In each frame the change of hover is told before the Drag. The click depends on where the
  // finger is at the release, not on its having stayed on the target throughout.
  EXPECT_EQ(log_, (Log{"Enter:a", "Down:a", "Exit:a", "Drag:a", "Enter:a", "Drag:a", "Up:a", "Click:a", "Exit:a"}));
}

// A scroll view takes over a press that began on one of its buttons: the
// button hears its Up at once and no Click at the release.
TEST_F(Router, ATransferredPressEndsOnTheOldTargetAndDragsTheNewOne) {
  Target("button", {100, 100});
  LogTarget& view = Target("view", {100, 100}, {300, 300}, {0, -1});
  Frame({InputEvent::PointerDown(kFinger, {100, 100})});
  // The Up:button entry comes from this call, not from a frame. The view never gets an Enter: its
  // order of -1 puts it below the button, which stays the target under the finger and so gets the
  // last Exit.
  router().Transfer(kFinger, view);
  Frame({InputEvent::PointerMove(kFinger, {100, 130})});
  Frame({InputEvent::PointerUp(kFinger, {100, 130})});
  EXPECT_EQ(log_, (Log{"Enter:button", "Down:button", "Up:button", "Drag:view", "Up:view", "Exit:button"}));
  // A second, plain tap shows that the transfer left nothing behind: the button is pressed and
  // clicked as if new.
  log_.clear();
  Frame({InputEvent::PointerDown(kFinger, {100, 100})});
  Frame({InputEvent::PointerUp(kFinger, {100, 100})});
  router().Transfer(kFinger, view);  // released already: nothing to hand over
  EXPECT_EQ(log_, (Log{"Enter:button", "Down:button", "Up:button", "Click:button", "Exit:button"}));
}

TEST_F(Router, TheWheelTurnsTheTopMostTargetUnderTheMouse) {
  Target("back", {100, 100}, {300, 300}, {0, -1});
  LogTarget& front = Target("front", {100, 100});
  Frame({InputEvent::Wheel({100, 100}, {0, -2})});
  // x = 220 is past the front target but still on the larger one behind it; x = 900 is on neither
  // and logs nothing.
  Frame({InputEvent::Wheel({220, 100}, {1, 0})});
  Frame({InputEvent::Wheel({900, 100}, {0, 1})});
  EXPECT_EQ(log_, (Log{"Scroll:front", "Scroll:back"}));
  // Still the first wheel's delta: the second one, (1, 0), went to the back target alone.
  EXPECT_EQ(front.lastScroll.scrollDelta, Vec2(0, -2));
}

TEST_F(Router, TwoFingersPressTwoTargetsOnTheirOwn) {
  Target("left", {100, 600});
  Target("jump", {1100, 600});
  Frame({InputEvent::PointerDown(kFinger, {100, 600}), InputEvent::PointerDown(kSecondFinger, {1100, 600})});
  // The first finger stays down, so "left" gets neither Up nor Exit and is still the pressed
  // target at the end.
  Frame({InputEvent::PointerUp(kSecondFinger, {1100, 600})});
  EXPECT_EQ(log_, (Log{"Enter:left", "Down:left", "Enter:jump", "Down:jump", "Up:jump", "Click:jump", "Exit:jump"}));
  EXPECT_EQ(router().pressedBy(kFinger), targets_[0].get());
}

struct TopCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique in the suite.
  const char* name;
  std::vector<PointerOrder> orders;  // registered in this order, all under the pointer
  // An index into orders, which is also the name of the target made from that entry.
  size_t winner;
};

class TopMost : public InputFixture, public ::testing::WithParamInterface<TopCase> {};

TEST_P(TopMost, TargetWins) {
  const TopCase& c = GetParam();
  for (size_t i = 0; i < c.orders.size(); ++i) Target(std::to_string(i), {300, 300}, {100, 100}, c.orders[i]);
  Frame({InputEvent::PointerDown(kFinger, {310, 290})});
  // Only the winner is told anything: the targets beneath it get no Enter either.
  EXPECT_EQ(log_, (Log{"Enter:" + std::to_string(c.winner), "Down:" + std::to_string(c.winner)}));
}

// The first number of an order decides, the second counts only between equal first numbers, and a
// full tie goes to the later target. So {2, 0} beats both {1, 9} and {0, 50}, and the world canvas
// loses to canvas -5 whatever its second number.
INSTANTIATE_TEST_SUITE_P(
    Orders, TopMost,
    ::testing::Values(TopCase{"HigherCanvas", {{1, 9}, {2, 0}, {0, 50}}, 1},
                      TopCase{"HigherOrderOnOneCanvas", {{0, 3}, {0, 7}, {0, 5}}, 1},
                      TopCase{"TieGoesToTheLaterRegistered", {{0, 1}, {0, 1}}, 1},
                      TopCase{"WorldBelowEveryCanvas", {{0, -100}, {PointerOrder::kWorldCanvas, 100}}, 0},
                      TopCase{"NegativeCanvasAboveWorld", {{PointerOrder::kWorldCanvas, 0}, {-5, 0}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Router, MissingEverythingTouchesNothing) {
  Target("a", {100, 100});
  Frame({InputEvent::PointerDown(kFinger, {600, 400})});
  Frame({InputEvent::PointerUp(kFinger, {600, 400})});
  EXPECT_TRUE(log_.empty());
  // A finger that never had a target must be forgotten at its release too.
  EXPECT_FALSE(router().tracks(kFinger));
}

// A popup appearing over a held move button must stop the ball.
TEST_F(Router, TargetHiddenUnderAStillFingerGetsItsExitNextFrame) {
  LogTarget& button = Target("left", {100, 600});
  Frame({InputEvent::PointerDown(kFinger, {100, 600})});
  button.visible = false;
  // No event arrives in this frame: the Exit can only come from the router looking again at what
  // lies under the held finger.
  Frame();
  EXPECT_EQ(log_, (Log{"Enter:left", "Down:left", "Exit:left"}));
}

// Unregistering from inside an event must neither crash nor reach the freed target.
class SelfRemoving : public LogTarget {
 public:
  SelfRemoving(Log& log, PointerRouter& router) : LogTarget(log, "once", {100, 100}, {100, 100}), router_(router) {}
  void OnPointerDown(const PointerEventData& d) override {
    // Logs first, so that "Down:once" is on record before the target leaves the router.
    LogTarget::OnPointerDown(d);
    router_.Unregister(*this);
  }

 private:
  // Not owned; the router has to outlive the target, as the fixture's does here.
  PointerRouter& router_;
};

TEST_F(Router, TargetMayUnregisterItselfInsideAnEvent) {
  // Made by hand rather than through Target, so that the test owns it and can free it while the
  // router goes on.
  auto target = std::make_unique<SelfRemoving>(log_, router());
  router().Register(*target);
  Target("below", {100, 100}, {300, 300}, {0, -1});
  Frame({InputEvent::PointerDown(kFinger, {100, 100})});
  // Freed while the finger is still down: from here on, any use of the old press or hover target
  // would touch dead memory.
  target.reset();
  Frame({InputEvent::PointerMove(kFinger, {105, 100})});
  Frame({InputEvent::PointerUp(kFinger, {105, 100})});
  // The pointer now lies over the target below; it was never pressed there.
  EXPECT_EQ(log_, (Log{"Enter:once", "Down:once", "Enter:below", "Exit:below"}));
}

TEST_F(Router, MouseActsLikeAFingerUnlessItHovers) {
  Target("left", {100, 600});
  Frame({InputEvent::PointerMove(kMouse, {100, 600})});
  EXPECT_TRUE(log_.empty()) << "resting the mouse on a move button must not move the ball";
  Frame({InputEvent::PointerDown(kMouse, {100, 600})});
  Frame({InputEvent::PointerUp(kMouse, {100, 600})});
  EXPECT_EQ(log_, (Log{"Enter:left", "Down:left", "Up:left", "Click:left", "Exit:left"}));

  log_.clear();
  // When hovering, the mouse enters at the move, before any press, and exits only when it leaves
  // the target. The list is the same as above, but Exit now comes from the move to {600, 300}
  // instead of the release.
  input().mouseHovers = true;
  Frame({InputEvent::PointerMove(kMouse, {101, 600})});
  // Both events share one frame and must still be handled in turn, giving a full click.
  Frame({InputEvent::PointerDown(kMouse, {101, 600}), InputEvent::PointerUp(kMouse, {101, 600})});
  Frame({InputEvent::PointerMove(kMouse, {600, 300})});
  EXPECT_EQ(log_, (Log{"Enter:left", "Down:left", "Up:left", "Click:left", "Exit:left"}));
}

TEST_F(Router, OnlyTheLeftMouseButtonPresses) {
  Target("a", {100, 100});
  Frame({InputEvent::PointerDown(kMouse, {100, 100}, MouseButton::Middle)});
  Frame({InputEvent::PointerUp(kMouse, {100, 100}, MouseButton::Middle)});
  // An empty log means that the middle button does not even cause an Enter.
  EXPECT_TRUE(log_.empty());
}

TEST_F(Router, DragReportsTheMoveAndThePressPoint) {
  LogTarget& stick = Target("stick", {200, 500}, {200, 200});
  Frame({InputEvent::PointerDown(kFinger, {200, 500})});
  Frame({InputEvent::PointerMove(kFinger, {230, 480})});
  // (230 - 200, 480 - 500). This is the first move after the press, so the delta is the same
  // measured from the last position or from the press point.
  EXPECT_EQ(stick.lastDrag.delta, (Vec2{30, -20}));
  EXPECT_EQ(stick.lastDrag.point.screen, (Vec2{230, 480}));
  EXPECT_EQ(stick.lastDrag.pressPoint.screen, (Vec2{200, 500}));
  EXPECT_TRUE(stick.lastDrag.pressed);
  EXPECT_FALSE(stick.lastDrag.fromBinding);
}

}  // namespace
}  // namespace input_test
