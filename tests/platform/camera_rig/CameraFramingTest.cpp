#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/app/Engine.h"
#include "platform/camera_rig/CameraFollow.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60.0f;

// A level's camera: size 7 on a 16:9 screen, the bottom quarter under the
// touch controls, following a ball that a test script moves step by step.
class Framing : public ::testing::Test {
 protected:
  Framing() : camera_(scene().CreateGameObject("camera")) {
    camera_.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera_.AddComponent<Camera>().orthographicSize = 7.0f;
    rig_ = &camera_.AddComponent<CameraFollow>();
    rig_->aspect = 16.0f / 9.0f;
    rig_->updateMode = CameraUpdateMode::Manual;
    rig_->verticalOffset = 1.5f;
    rig_->verticalSmoothness = 0.25f;
    rig_->framing.enabled = true;
    rig_->bottomCover = 0.25f;
    ball_ = &scene().CreateGameObject("ball").transform();
    rig_->AddTarget(*ball_);
    Put({0.0f, 0.0f});
    rig_->CenterOnTargets();
    Stand(30);
  }

  Scene& scene() { return engine_.scenes().activeScene(); }
  void Put(Vec2 at) { ball_->SetPosition(at); }
  Vec2 Ball() const { return ball_->position().xy(); }
  Vec2 CameraAt() const { return camera_.transform().position().xy(); }
  void Step() { rig_->Step(kStep); }
  void Stand(int steps) {
    for (int i = 0; i < steps; ++i) Step();
  }
  // The part of the view above the covered band.
  float VisibleBottom() const { return CameraAt().y - 7.0f + 0.25f * 14.0f; }
  float Top() const { return CameraAt().y + 7.0f; }
  float HalfWidth() const { return 7.0f * 16.0f / 9.0f; }
  bool Visible(Vec2 p, float margin = 0.0f) const {
    return p.y >= VisibleBottom() + margin && p.y <= Top() - margin && std::abs(p.x - CameraAt().x) <= HalfWidth() - margin;
  }
  // A jump from where the ball stands: vy0 up, gravity g, running at vx, until it is back at its height.
  // `each` sees every step in the air.
  void Jump(float vx, float vy0, float g, const std::function<void()>& each = {}) {
    const Vec2 from = Ball();
    for (float t = kStep;; t += kStep) {
      const float y = from.y + vy0 * t + 0.5f * g * t * t;
      Put({from.x + vx * t, std::max(y, from.y)});
      Step();
      if (each) each();
      if (y <= from.y) break;
    }
  }

  Engine engine_;
  GameObject& camera_;
  CameraFollow* rig_;
  Transform* ball_;
};

TEST_F(Framing, AHopKeepsTheCameraOnTheGroundLineAndTheLandingInView) {
  const float restY = CameraAt().y;
  const float ground = -0.5f;  // the surface under the ball (radius 0.5)
  Jump(6.0f, 12.0f, -30.0f, [&] {
    EXPECT_GT(ground, VisibleBottom()) << "the ground shows above the controls at x " << Ball().x;
    EXPECT_LT(ground, CameraAt().y) << "in the view's lower half";
    EXPECT_NEAR(CameraAt().y, restY, 0.05f) << "a hop inside the window does not move the camera";
  });
  EXPECT_TRUE(Visible({Ball().x, ground})) << "the landing spot";
}

TEST_F(Framing, AJumpOntoAHigherLedgeMovesTheGroundLineOnceTheBallRests) {
  Jump(4.0f, 14.0f, -30.0f);  // in the air ...
  Put({Ball().x, 2.5f});     // ... and on a ledge 2.5 higher
  Stand(90);
  EXPECT_NEAR(rig_->framingState().groundLine(), 2.5f, 1e-4f);
  EXPECT_NEAR(CameraAt().y, 2.5f + 1.5f, 0.1f);
}

TEST_F(Framing, ABallThrownUpwardStaysInView) {
  for (int i = 0; i < 120; ++i) {  // 25 units a second for two seconds
    Put({Ball().x, Ball().y + 25.0f * kStep});
    Step();
    ASSERT_TRUE(Visible(Ball(), 0.99f)) << "step " << i << ": ball " << Ball().y << ", camera " << CameraAt().y;
  }
}

TEST_F(Framing, AFallLeadsTheViewBelowTheBall) {
  for (int i = 0; i < 60; ++i) {  // off a ledge, falling faster and faster
    Put({Ball().x, Ball().y - (i * 0.5f) * kStep});
    Step();
    ASSERT_TRUE(Visible(Ball(), 0.99f));
  }
  EXPECT_LT(CameraAt().y, Ball().y + 1.5f - 0.5f) << "below where plain following would put it";
}

TEST_F(Framing, TheViewLeadsWhereTheBallRuns) {
  for (int i = 0; i < 120; ++i) {
    Put({Ball().x + 6.0f * kStep, 0.0f});
    Step();
  }
  EXPECT_GT(CameraAt().x - Ball().x, 2.0f);
  for (int i = 0; i < 180; ++i) {
    Put({Ball().x - 6.0f * kStep, 0.0f});
    Step();
  }
  EXPECT_LT(CameraAt().x - Ball().x, -2.0f);
}

// The controls hide the bottom quarter: the bottom limit holds the floor at
// the band's top edge, not at the screen's edge, and the ball is kept above it.
TEST_F(Framing, TheCoveredBandCountsAsOffScreen) {
  rig_->boundaries.useBottomBoundary = true;
  rig_->boundaries.bottomBoundary = -1.0f;
  rig_->verticalOffset = -5.0f;  // a rig that would look far below the ball
  Stand(240);
  EXPECT_NEAR(VisibleBottom(), -1.0f, 1e-3f) << "the floor limit sits on the band";
  EXPECT_TRUE(Visible(Ball(), 0.99f));

  rig_->verticalOffset = 6.5f;  // one that would look far above it
  Stand(240);
  EXPECT_NEAR(Ball().y, VisibleBottom() + rig_->framing.keepInViewMargin, 1e-3f) << "kept just above the band";

  rig_->bottomCover = 0.0f;
  rig_->verticalOffset = -5.0f;
  Stand(240);
  EXPECT_NEAR(CameraAt().y - 7.0f, -1.0f, 1e-3f) << "without the band the limit is the screen's edge";
}

TEST_F(Framing, ANewTargetStartsItsOwnGroundLine) {
  Transform& other = scene().CreateGameObject("other").transform();
  other.SetPosition({3.0f, 6.0f});
  rig_->SetTargetTransform(0, other);
  Step();
  EXPECT_NEAR(rig_->framingState().groundLine(), 6.0f, 1e-4f);
}

TEST_F(Framing, OffTheRigFollowsAsBefore) {
  rig_->framing.enabled = false;
  rig_->bottomCover = 0.0f;
  Put({0.0f, 2.0f});
  rig_->CenterOnTargets();
  EXPECT_NEAR(CameraAt().x, 0.0f, 1e-5f);
  EXPECT_NEAR(CameraAt().y, 3.5f, 1e-5f);
}

}  // namespace
