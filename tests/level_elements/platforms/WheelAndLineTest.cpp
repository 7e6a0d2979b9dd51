/*
 * Checks a wheel that carries satellites round its centre and a drawer that keeps a line on moving
 * points. The wheel places its satellites at the set range when it is built, then turns at a
 * steady rate, with speed giving the seconds for half a turn; a platform among them is kept
 * upright. The drawer copies its points into the line when built and again as frames pass, so both
 * are checked before and after running frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level_elements/ElementFixture.h"
#include "level_elements/platforms/LineDrawer.h"
#include "level_elements/platforms/SpinPlatform.h"
#include "level_elements/surfaces/Platform.h"
#include "platform/render/LineRenderer.h"

namespace {

using namespace elements_test;

// ---- SpinPlatform --------------------------------------------------------------

struct SpinCase {
  const char* name;
  bool clockWise;
  float halfTurnAngle;  // the wheel's angle after one half turn
};

class Spin : public ElementFixture, public ::testing::WithParamInterface<SpinCase> {
 protected:
  // A wheel at (10, 4) with satellites 1 and 3 away, right and above; the upper one is an upright platform.
  SpinPlatform& Wheel() {
    // Range, direction and points must be set before EndConstruction, because the satellites are
    // already expected at their range when Wheel returns, with no frame run.
    scene().BeginConstruction();
    engine::GameObject& wheel = scene().CreateGameObject("Wheel");
    wheel.transform().SetPosition(Vec2{10.0f, 4.0f});
    right = &Child(wheel, "Right", {1.0f, 0.0f, 0.0f});
    top = &Child(wheel, "Top", {0.0f, 3.0f, 0.0f});
    top->AddComponent<Platform>();
    auto& spin = wheel.AddComponent<SpinPlatform>();
    spin.range = 2.0f;
    spin.clockWise = GetParam().clockWise;
    spin.speed = 1.0f;
    spin.points = {&right->transform(), &top->transform()};
    scene().EndConstruction();
    return spin;
  }
  engine::GameObject* right = nullptr;
  engine::GameObject* top = nullptr;
};

TEST_P(Spin, SatellitesSitAtTheRangeAndTheWheelTurnsHalfATurnPerSpeedSecondsForEver) {
  SpinPlatform& wheel = Wheel();
  EXPECT_EQ(right->transform().position().xy(), (Vec2{12.0f, 4.0f})) << "pulled in to the range";
  EXPECT_EQ(top->transform().position().xy(), (Vec2{10.0f, 6.0f})) << "pushed out to the range";

  Frames(30);
  // At speed 1 half a turn takes 60 frames, so 30 frames give 90 degrees, negative when clockwise.
  EXPECT_NEAR(wheel.transform().rotation(), GetParam().halfTurnAngle / 2.0f, 1e-3f) << "a steady rate";
  Frames(30);
  const float sign = GetParam().clockWise ? -1.0f : 1.0f;
  // Half a turn mirrors each satellite through the centre (10, 4): the right one goes from x 12 to
  // 8, the top one from y 6 to 2.
  EXPECT_NEAR(right->transform().position().x, 8.0f, 0.05f) << "half a turn";
  EXPECT_NEAR(top->transform().position().y, 2.0f, 0.05f);
  // The platform rights itself before the frame's turn, so it leans by at most one frame's 3 degrees.
  EXPECT_NEAR(top->transform().rotation(), 0.0f, 3.01f) << "the platform stays upright";
  Frames(30);
  // After 270 degrees the right satellite is above the centre when clockwise (4 + 2 = 6) and below
  // it when counter-clockwise (4 - 2 = 2).
  EXPECT_NEAR(right->transform().position().y, 4.0f - 2.0f * sign, 0.05f) << "three quarters, still turning";
}

INSTANTIATE_TEST_SUITE_P(Directions, Spin,
                         ::testing::Values(SpinCase{"ClockWise", true, -180.0f},
                                           SpinCase{"CounterClockWise", false, 180.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- LineDrawer ----------------------------------------------------------------

TEST_F(ElementFixture, ALineDrawerFollowsItsPointsEveryFrameWithTheRenderersOwnPointCount) {
  scene().BeginConstruction();
  engine::GameObject& go = scene().CreateGameObject("Chain");
  engine::GameObject& anchor = Child(go, "Anchor", {0.0f, 5.0f, 0.0f});
  engine::GameObject& end = Child(go, "End", {0.0f, 1.0f, 0.0f});
  engine::GameObject& spare = Child(go, "Spare", {9.0f, 9.0f, 0.0f});
  auto& line = go.AddComponent<engine::LineRenderer>();
  // The line's own count decides how many points are drawn, so with 2 here the third of the
  // drawer's points is left out.
  line.SetPositionCount(2);
  auto& drawer = go.AddComponent<LineDrawer>();
  drawer.lineRenderer = &line;
  drawer.points = {&anchor.transform(), &end.transform(), &spare.transform()};
  scene().EndConstruction();
  // No frame has run yet, so this position was written during construction.
  EXPECT_EQ(line.GetPosition(1), (Vec3{0.0f, 1.0f, 0.0f})) << "drawn when created";

  engine.tweens().MoveX(end.transform(), 3.0f, 0.5f).SetEase(engine::Ease::Linear);
  // 15 frames are half of the 0.5 s tween, which puts the end point near x 1.5, still moving.
  Frames(15);
  // The exact match needs the line to be drawn after the tween has moved the point in the same
  // frame.
  EXPECT_EQ(line.GetPosition(1), end.transform().position());
  EXPECT_GT(line.GetPosition(1).x, 1.0f);
  EXPECT_EQ(line.GetPosition(0), (Vec3{0.0f, 5.0f, 0.0f}));
  EXPECT_EQ(line.positionCount(), 2) << "the third point is not drawn";
}

}  // namespace
