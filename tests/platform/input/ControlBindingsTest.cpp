/*
 * Feeds keyboard, gamepad and mouse events to the input system and checks that named controls hear
 * the same things a finger would cause. A test places targets, queues events, steps a frame and
 * compares the log with the expected sequence. The first argument of Target is the name seen in
 * the log, while the last is the control name by which a binding finds its target. The back key
 * differs: it acts on release and offers itself to registered handlers before it presses the pause
 * control.
 */
#include "InputFixture.h"

namespace input_test {
namespace {

// A finger tap on a control, and what the same control hears from a binding.
struct SourceCase {
  const char* name;
  const char* control;
  // The whole list is queued before a single frame, so it may hold steps that lead up to the press
  // as well as the press itself.
  std::vector<InputEvent> press;
  std::vector<InputEvent> release;
};

class BindingSource : public InputFixture, public ::testing::WithParamInterface<SourceCase> {};

// The same control is pressed twice, first by a finger and then by the binding, and the two logs
// must match. Comparing against a real tap keeps the rows free of an expected sequence.
TEST_P(BindingSource, PressesTheControlLikeAFinger) {
  const SourceCase& c = GetParam();
  const Vec2 at{640, 600};
  Target(c.control, at, {100, 100}, {}, c.control);
  // Lies well away from the finger at (640, 600). If one of the two runs reached it by mistake,
  // its entries would make the logs differ.
  Target("elsewhere", {100, 100}, {100, 100}, {}, "other");

  Frame({InputEvent::PointerDown(kFinger, at)});
  Frame({InputEvent::PointerUp(kFinger, at)});
  const Log byFinger = log_;
  // Without this, two empty logs would compare equal and the test would pass with nothing pressed.
  ASSERT_FALSE(byFinger.empty());

  log_.clear();
  for (const InputEvent& e : c.press) input().Push(e);
  Frame();
  // The two entries are Enter and Down; a binding that waited for the release, or pressed twice,
  // would give another count.
  EXPECT_EQ(log_.size(), 2u) << "pressed while held, before the release";
  for (const InputEvent& e : c.release) input().Push(e);
  Frame();
  EXPECT_EQ(log_, byFinger);
}

// Short forms that keep the rows below readable. Both gamepad helpers speak for pad 0.
InputEvent Axis(GamepadAxis a, float v) { return InputEvent::PadAxisChange(0, a, v); }
InputEvent K(Key k, bool down) { return InputEvent::KeyChange(k, down); }
InputEvent P(GamepadButton b, bool down) { return InputEvent::PadButtonChange(0, b, down); }

// The stick row passes -0.3 and -0.8 within one frame and must still yield a single press; falling
// back to -0.4, under half, lets the control go.
INSTANTIATE_TEST_SUITE_P(
    Defaults, BindingSource,
    ::testing::Values(SourceCase{"SpaceJumps", "jump", {K(Key::Space, true)}, {K(Key::Space, false)}},
                      SourceCase{"UpJumps", "jump", {K(Key::Up, true)}, {K(Key::Up, false)}},
                      SourceCase{"PadSouthJumps", "jump", {P(GamepadButton::South, true)}, {P(GamepadButton::South, false)}},
                      SourceCase{"LeftArrowMovesLeft", "moveLeft", {K(Key::Left, true)}, {K(Key::Left, false)}},
                      SourceCase{"DMovesRight", "moveRight", {K(Key::D, true)}, {K(Key::D, false)}},
                      SourceCase{"StickPastHalfMovesLeft", "moveLeft",
                                 {Axis(GamepadAxis::LeftX, -0.3f), Axis(GamepadAxis::LeftX, -0.8f)},
                                 {Axis(GamepadAxis::LeftX, -0.4f)}},
                      SourceCase{"TabSwitchesBall", "changeTarget", {K(Key::Tab, true)}, {K(Key::Tab, false)}},
                      SourceCase{"PadStartPauses", "pauseButton", {P(GamepadButton::Start, true)},
                                 {P(GamepadButton::Start, false)}}),
    [](const auto& info) { return std::string(info.param.name); });

using Bindings = InputFixture;

// Left and A are both bound to moveLeft, and the control stays held while either is down. Enter
// and Down therefore come once, and Up, Click and Exit wait until the last key is released.
TEST_F(Bindings, AutoRepeatAndASecondKeyDoNotPressAgain) {
  Target("left", {100, 600}, {100, 100}, {}, "moveLeft");
  Frame({Key(Key::Left, true)});
  Frame({Key(Key::Left, true), Key(Key::Left, true)});  // the keyboard repeating
  Frame({Key(Key::A, true)});
  Frame({Key(Key::Left, false)});
  EXPECT_EQ(log_, (Log{"Enter:left", "Down:left"})) << "still held by A";
  Frame({Key(Key::A, false)});
  EXPECT_EQ(log_, (Log{"Enter:left", "Down:left", "Up:left", "Click:left", "Exit:left"}));
}

TEST_F(Bindings, PressAndReleaseInOneFrameStillTaps) {
  Target("jump", {1100, 600}, {100, 100}, {}, "jump");
  // After both events Space is up again, so code that looked only at the state at the end of the
  // frame would miss the tap. The bindings have to follow the events one by one.
  Frame({Key(Key::Space, true), Key(Key::Space, false)});
  EXPECT_EQ(log_, (Log{"Enter:jump", "Down:jump", "Up:jump", "Click:jump", "Exit:jump"}));
}

TEST_F(Bindings, ShiftTurnsTheArrowsFromMovingToLooking) {
  Target("left", {100, 600}, {100, 100}, {}, "moveLeft");
  LogTarget& stick = Target("stick", {640, 300}, {300, 300}, {}, "joyStick");
  Frame({Key(Key::Left, true)});
  Frame({Key(Key::LeftShift, true)});
  // Left stays down while Shift changes its meaning. The move control must be let go in full
  // before the stick is pressed, all in the same frame, or both would be held at once.
  EXPECT_EQ(log_, (Log{"Enter:left", "Down:left", "Up:left", "Click:left", "Exit:left", "Enter:stick", "Down:stick",
                       "Drag:stick"}));
  EXPECT_EQ(stick.lastDrag.point.screen, (Vec2{640 - 100, 300})) << "a full push is the reach from the anchor";
  EXPECT_TRUE(stick.lastDrag.fromBinding);
}

TEST_F(Bindings, ArrowsWithShiftPushTheStickAndLetGo) {
  LogTarget& stick = Target("stick", {640, 300}, {300, 300}, {}, "joyStick");
  Frame({Key(Key::RightShift, true), Key(Key::Up, true)});
  // Screen y grows downwards, so a full push up goes from the anchor's 300 to 200.
  EXPECT_EQ(stick.lastDrag.point.screen, (Vec2{640, 200}));
  Frame({Key(Key::Right, true)});
  // Adding two full pushes would give a length of about 141. The expected 100 means the direction
  // is scaled back, to about 71 on each axis.
  const Vec2 diagonal = stick.lastDrag.point.screen - Vec2{640, 300};
  EXPECT_NEAR(diagonal.Length(), 100.0f, 1e-3f) << "two keys push no further than one";
  EXPECT_GT(diagonal.x, 0.0f);
  log_.clear();
  // Both arrows are still down here; losing Shift alone is enough to release the stick.
  Frame({Key(Key::RightShift, false)});
  EXPECT_EQ(log_, (Log{"Up:stick", "Click:stick", "Exit:stick"}));
}

TEST_F(Bindings, MouseRightDragDragsTheStickByTheMouseMotion) {
  LogTarget& stick = Target("stick", {640, 300}, {300, 300}, {}, "joyStick");
  // The press lands outside the stick, which spans x 490 to 790 and y 150 to 450. The drag is
  // therefore relative: the mouse moves by (60, -30), and that is added to the anchor (640, 300)
  // to give (700, 270).
  Frame({InputEvent::PointerDown(InputEvent::kMousePointer, {900, 500}, MouseButton::Right)});
  Frame({InputEvent::PointerMove(InputEvent::kMousePointer, {960, 470})});
  EXPECT_EQ(stick.lastDrag.point.screen, (Vec2{700, 270}));
  EXPECT_EQ(stick.lastDrag.delta, (Vec2{60, -30}));
  Frame({InputEvent::PointerUp(InputEvent::kMousePointer, {960, 470}, MouseButton::Right)});
  EXPECT_EQ(log_, (Log{"Enter:stick", "Down:stick", "Drag:stick", "Up:stick", "Click:stick", "Exit:stick"}));
}

TEST_F(Bindings, ABindingWithoutItsControlDoesNothingUntilReleased) {
  Frame({Key(Key::Space, true)});
  // The control appears while Space is already held. It must not be pressed halfway through, nor
  // hear the release of a press it never got; the next fresh press works normally.
  LogTarget& jump = Target("jump", {1100, 600}, {100, 100}, {}, "jump");
  Frame({Key(Key::Space, false)});
  EXPECT_TRUE(log_.empty());
  Frame({Key(Key::Space, true)});
  EXPECT_EQ(router().hoveredBy(ControlBindings::kFirstPointer + 2), &jump);
}

// The back key acts when it is released, never while it is held; it goes to
// the newest handler first, and to the pause control only when no handler
// takes it.
struct BackCase {
  const char* name;
  InputEvent press;
  InputEvent release;
};

class BackKey : public InputFixture, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, ActsOnReleaseAndFallsThroughToThePauseControl) {
  Target("pause", {1200, 60}, {80, 80}, {}, "pauseButton");
  Frame({GetParam().press});
  // A frame without events while the key is held, to show that neither the press nor the time it
  // is held triggers anything.
  Frame();
  EXPECT_FALSE(input().backReleased());
  EXPECT_TRUE(log_.empty()) << "held: nothing yet";
  Frame({GetParam().release});
  EXPECT_TRUE(input().backReleased());
  // The entire tap on the pause control happens within the frame of the release, since there is no
  // later event that could end it.
  EXPECT_EQ(log_, (Log{"Enter:pause", "Down:pause", "Up:pause", "Click:pause", "Exit:pause"}));
  Frame();
  EXPECT_FALSE(input().backReleased()) << "one frame only";
}

// The input system has to remember that the press came first; a lone release neither sets the flag
// nor reaches the pause control.
TEST_P(BackKey, AReleaseWithoutItsPressIsNoBackKey) {
  Target("pause", {1200, 60}, {80, 80}, {}, "pauseButton");
  Frame({GetParam().release});
  EXPECT_FALSE(input().backReleased());
  EXPECT_TRUE(log_.empty());
}

INSTANTIATE_TEST_SUITE_P(Sources, BackKey,
                         ::testing::Values(BackCase{"Escape", K(Key::Escape, true), K(Key::Escape, false)},
                                           BackCase{"SystemBack", K(Key::Back, true), K(Key::Back, false)},
                                           BackCase{"PadBack", P(GamepadButton::Back, true), P(GamepadButton::Back, false)},
                                           BackCase{"PadEast", P(GamepadButton::East, true), P(GamepadButton::East, false)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bindings, BackHandlersRunNewestFirstAndTheFirstTakerStopsIt) {
  Target("pause", {1200, 60}, {80, 80}, {}, "pauseButton");
  Log calls;
  // The comma expression logs the call and then yields the handler's answer: true takes the back
  // key, false passes it to the next older handler.
  input().AddBackHandler([&] { return calls.push_back("old"), true; });
  const int popup = input().AddBackHandler([&] { return calls.push_back("popup"), true; });
  input().AddBackHandler([&] { return calls.push_back("passes"), false; });
  Frame({Key(Key::Escape, true), Key(Key::Escape, true)});  // a repeat is no second press
  // The second release has no press left to pair with, so the handlers are walked once and not
  // twice.
  Frame({Key(Key::Escape, false), Key(Key::Escape, false)});
  // The newest handler declines, "popup" takes the key, and "old" is not asked until "popup" has
  // been removed below.
  EXPECT_EQ(calls, (Log{"passes", "popup"}));
  input().RemoveBackHandler(popup);
  Frame({Key(Key::Escape, true), Key(Key::Escape, false)});
  EXPECT_EQ(calls, (Log{"passes", "popup", "passes", "old"}));
  EXPECT_TRUE(log_.empty()) << "a taken back key never reaches the pause control";
}

}  // namespace
}  // namespace input_test
