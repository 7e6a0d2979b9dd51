/*
 * Drives a Joystick with simulated fingers and checks the input it reports, where its knob goes
 * and which callbacks fire. Input is the finger's offset from the base's centre divided by the
 * reach, limited to length 1, then shaped by axis and dead zone. The fixture's stick has a fixed
 * base; the last test builds a second, floating one on its own canvas.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Joystick.h"

namespace ui_test {
namespace {

// A 200x200 stick in the middle of the screen with a 40x40 knob; the knob
// reaches the base's radius (100 units).
class JoystickTest : public UiFixture {
 protected:
  JoystickTest() {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& base = ImageAt("Stick", canvas, {0, 0}, {200, 200});
    stick = &base.gameObject().AddComponent<Joystick>();
    knob = ImageAt("Knob", base, {0, 0}, {40, 40}).rectTransform();
    stick->handle = knob;
    stick->onPointerDown.AddListener([this] { log.push_back("down"); });
    stick->onPointerUp.AddListener([this] { log.push_back("up"); });
    stick->onDrag = [this](Vec2 v) { drags.push_back(v); };
    Frame();
  }

  Joystick* stick;
  RectTransform* knob;
  std::vector<Vec2> drags;
};

TEST_F(JoystickTest, ReportsDownDragsWithItsInputAndUp) {
  Press(kFinger, {0, 0});
  MoveTo(kFinger, {50, 0});
  // The offset is three times the radius, so the input is cut to (0, -1) and the knob stops at the
  // rim, 100 units down.
  MoveTo(kFinger, {0, -300});  // past the rim: at most 1 long
  EXPECT_EQ(knob->anchoredPosition(), Vec2(0, -100));
  // This offset is exactly 100 long, so it passes unclipped as (0.6, 0.8).
  MoveTo(kFinger, {60, 80});
  Release(kFinger, {60, 80});
  EXPECT_EQ(log, (Log{"down", "up"}));
  // Three moves give three drags: neither the press in the centre nor the release reports one.
  EXPECT_EQ(drags, (std::vector<Vec2>{{0.5f, 0}, {0, -1}, {0.6f, 0.8f}}));
  EXPECT_EQ(stick->input(), Vec2{});
  EXPECT_EQ(knob->anchoredPosition(), Vec2{}) << "the knob goes back to the middle";
}

TEST_F(JoystickTest, AxisDeadZoneAndReachShapeTheInput) {
  struct Case {
    const char* name;
    JoystickAxis axis;
    float deadZone, range;
    Vec2 at, input;
  };
  // Offsets are divided by 100 times the range. At half the reach, 25 / 50 gives 0.5; (10, 10)
  // gives a length of about 0.14, which is under the 0.2 dead zone and reads as zero.
  const Case cases[] = {
      {"horizontal only", JoystickAxis::Horizontal, 0, 1, {30, 40}, {0.3f, 0}},
      {"vertical only", JoystickAxis::Vertical, 0, 1, {30, 40}, {0, 0.4f}},
      {"inside the dead zone", JoystickAxis::Both, 0.2f, 1, {10, 10}, {0, 0}},
      {"half the reach", JoystickAxis::Both, 0, 0.5f, {25, 0}, {0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stick->axis = c.axis;
    stick->deadZone = c.deadZone;
    stick->handleRange = c.range;
    Press(kFinger, {0, 0});
    MoveTo(kFinger, c.at);
    EXPECT_NEAR(stick->input().x, c.input.x, 1e-5f);
    EXPECT_NEAR(stick->input().y, c.input.y, 1e-5f);
    // Letting go returns the stick to rest, so the next case starts from a fresh press with its
    // own settings.
    Release(kFinger, c.at);
  }
}

// A drag area: the base jumps under the finger, so the input starts at zero
// wherever the press is; a second finger cannot take it over.
TEST_F(JoystickTest, FloatingBaseFollowsThePressAndOneFingerHoldsIt) {
  Canvas& canvas = MakeCanvas("Area canvas", 1);
  // The picture is fully transparent yet still takes the press, which lets it serve as an
  // invisible touch area.
  Image& area = ImageAt("Area", canvas, {0, 0}, {1280, 720}, Color(1, 1, 1, 0));
  auto& floating = area.gameObject().AddComponent<Joystick>();
  RectTransform& base = Element("Base", area, {-400, -200}, {200, 200});
  floating.background = &base;
  floating.mode = JoystickMode::Floating;
  Frame();

  Press(kFinger, {300, 100});
  EXPECT_EQ(floating.input(), Vec2{});
  EXPECT_NEAR(base.ScreenCenter().x, Screen({300, 100}).x, 1e-3f);
  MoveTo(kFinger, {350, 100});
  Frame({InputEvent::PointerDown(2, Screen({0, 0})), InputEvent::PointerMove(2, Screen({-200, 0}))});
  // The first finger moved 50 units from where the base jumped to, so x is 50 / 100. The second
  // finger's press and its move to the left leave that unchanged.
  EXPECT_NEAR(floating.input().x, 0.5f, 1e-5f);
  Release(kFinger, {350, 100});
  EXPECT_EQ(base.anchoredPosition(), Vec2(-400, -200)) << "back at rest";
  EXPECT_FALSE(floating.pressed());
}

}  // namespace
}  // namespace ui_test
