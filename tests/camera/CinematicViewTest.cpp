/*
 * Checks how CinematicView takes the camera from the rig, glides it to a target, keeps it inside
 * limits and hands it back, and how FadeImg fades an image. The tests call the component, usually
 * step a counted number of frames, then read the camera position, the rig's update mode or the log
 * that callbacks fill. Sixty frames make a second, and many counts run one frame past the duration
 * so that the end is surely reached. Several tests freeze the level or its time first, since
 * glides and fades must run regardless.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraFixture.h"
#include "camera/CinematicView.h"
#include "camera/FadeImg.h"
#include "platform/ui/Image.h"

namespace camera_test {
namespace {

constexpr float kHalfWidth = kStartSize * kAspect;  // 8.89

struct CinematicViewTest : CameraFixture {
  CinematicView& view = Place<CinematicView>("cinematic");
  engine::GameObject& platform = Object("platform", {40.0f, 5.0f, 0.0f});
  std::vector<std::string> calls;

  CinematicViewTest() {
    view.canvas = canvas;
    view.moveTime = 1.0f;
    view.waitTime = 0.5f;
    view.moveBackTime = 1.0f;
    // Without smoothing the rig sits exactly on its target, so after the first frame the camera is
    // at (30, 6): the ball plus the vertical offset of 2.
    rig.horizontalSmoothness = rig.verticalSmoothness = 0.0f;
    Frames(1);  // scene start; the rig is on the ball
  }
};

TEST_F(CinematicViewTest, AFrozenLevelStillSeesTheGlideArriveInMoveTime) {
  level.PauseForCinematic(true);
  view.StartCinematic(platform.transform(), [this] { calls.push_back("arrived"); });
  EXPECT_EQ(rig.updateMode, engine::CameraUpdateMode::Manual);
  Frames(30);
  EXPECT_TRUE(calls.empty());
  // The glide covers 10 units in 60 frames, about 0.17 a frame, so the tolerance allows for
  // roughly four frames.
  EXPECT_NEAR(cameraPosition().x, 35.0f, 0.7f) << "halfway from the ball (30) to the platform (40), linearly";
  Frames(31);
  EXPECT_EQ(calls, std::vector<std::string>{"arrived"});
  // Only x and y come from the platform. The camera keeps its own z of -10, although the platform
  // is at z 0.
  EXPECT_EQ(cameraPosition(), (Vec3{40.0f, 5.0f, -10.0f}));
  EXPECT_EQ(rig.updateMode, engine::CameraUpdateMode::Manual) << "kept until the move back";
}

TEST_F(CinematicViewTest, ThePlacedCameraStaysInsideTheLimits) {
  struct Case {
    const char* name;
    engine::NumericBoundaries limits;
    Vec3 position;
    Vec3 expected;
  };
  // A limit holds the edge of the view, not its centre, so half the view is taken off: right 60
  // gives 60 - 8.89 = 51.11 and top 20 gives 20 - 5 = 15. In the last case the limits are 10 apart
  // but the view is 17.78 wide, so both cannot hold; the right one decides and gives 1.11, where
  // the left one would give 8.89.
  const Case cases[] = {
      {"no limits", Limits(kNone, kNone, kNone, kNone), {100.0f, 50.0f, 3.0f}, {100.0f, 50.0f, -10.0f}},
      {"right and top", Limits(kNone, 60.0f, 20.0f, kNone), {100.0f, 50.0f, 0.0f}, {60.0f - kHalfWidth, 15.0f, -10.0f}},
      {"left and bottom",
       Limits(-10.0f, kNone, kNone, 0.0f),
       {-30.0f, -8.0f, 0.0f},
       {-10.0f + kHalfWidth, 5.0f, -10.0f}},
      {"too narrow: right wins",
       Limits(0.0f, 10.0f, kNone, kNone),
       {-4.0f, 0.0f, 0.0f},
       {10.0f - kHalfWidth, 0.0f, -10.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.boundaries = c.limits;
    // Takes effect at once. No frame is stepped before the checks, so the rig gets no chance to
    // move the camera in between.
    view.UpdateCameraPosition(c.position);
    EXPECT_NEAR(cameraPosition().x, c.expected.x, 1e-3f);
    EXPECT_NEAR(cameraPosition().y, c.expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(cameraPosition().z, c.expected.z);
  }
}

TEST_F(CinematicViewTest, AGlideToATargetBeyondALimitEndsAtTheLimit) {
  // The furthest allowed centre is 36 - 8.89 = 27.11, which is left of the start at 30, so the
  // camera moves away from the platform in x while y still reaches 5.
  view.boundaries = Limits(kNone, 36.0f, kNone, kNone);
  view.StartCinematic(platform.transform(), {});
  Frames(61);
  EXPECT_NEAR(cameraPosition().x, 36.0f - kHalfWidth, 1e-3f);
  EXPECT_NEAR(cameraPosition().y, 5.0f, 1e-3f);
}

// The whole cut-scene as a switch-driven platform plays it: freeze, glide out,
// follow the platform, wait, glide back, release.
TEST_F(CinematicViewTest, ACutSceneRunsWhileFrozenAndGivesControlBackAtItsEnd) {
  engine::GameObject& saw = Object("saw", {0.0f, 0.0f, 0.0f});
  // This tween lacks the SetUpdate(true) that the platform's tween has below, so it stops with the
  // level and shows whether the freeze holds.
  engine.tweens().MoveX(saw.transform(), 10.0f, 1.0f).SetEase(engine::Ease::Linear);
  Frames(30);
  const float sawAtFreeze = saw.transform().position().x;
  level.PauseForCinematic(true);

  view.StartCinematic(platform.transform(), [this] {
    calls.push_back("arrived");
    engine.tweens()
        .MoveY(platform.transform(), 15.0f, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnUpdate([this] { view.UpdateCameraPosition(platform.transform().position()); })
        .OnComplete([this] {
          calls.push_back("platform stopped");
          view.MoveBack(ball.transform(), [this] {
            // Logs the rig's mode at the moment of the callback, which proves that the rig is
            // switched back on before the callback runs and not after it.
            calls.push_back(rig.updateMode == engine::CameraUpdateMode::PhysicsStep ? "back, rig on" : "back, rig off");
          });
        });
  });
  // 61 frames cover the one-second glide and 31 the platform's half-second rise, which starts from
  // the arrival callback.
  Frames(61 + 31);
  EXPECT_EQ(calls, (std::vector<std::string>{"arrived", "platform stopped"}));
  EXPECT_NEAR(cameraPosition().y, 15.0f, 1e-3f) << "followed the platform";
  EXPECT_FLOAT_EQ(saw.transform().position().x, sawAtFreeze) << "the level stood still";

  Frames(28);  // the platform stopped 2 frames ago; the wait ends on this frame
  EXPECT_NEAR(cameraPosition().y, 15.0f, 1e-3f) << "waits before gliding back";
  // The glide back takes 60 frames. Stopping one short shows that the callback does not come
  // early, and the single frame after it shows that it is not late.
  Frames(59);
  EXPECT_EQ(calls.back(), "platform stopped");
  Frames(1);  // moveBackTime after the wait
  EXPECT_EQ(calls.back(), "back, rig on");
  Frames(2);
  // The rig is following again, so the camera rests on the ball at x 30 and y 4 + 2 = 6.
  EXPECT_NEAR(cameraPosition().x, 30.0f, 1e-3f);
  EXPECT_NEAR(cameraPosition().y, 6.0f, 1e-3f);
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
  Frames(10);
  EXPECT_GT(saw.transform().position().x, sawAtFreeze) << "paused tweens play again";
}

TEST_F(CinematicViewTest, TheLevelIsReleasedEvenWithoutACallback) {
  level.PauseForCinematic(true);
  view.MoveBack(ball.transform(), {});
  // Half a second of waiting is 30 frames and the glide back 60, with one to spare. MoveBack
  // itself must release both the level and the rig, as no callback is there to do it.
  Frames(30 + 61);
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_EQ(rig.updateMode, engine::CameraUpdateMode::PhysicsStep);
}

TEST_F(CinematicViewTest, ChangeTargetGlidesThenTheRigFollowsTheNewTarget) {
  engine.time().SetTimeScale(0.0f);
  view.ChangeTarget(platform.transform());
  EXPECT_EQ(rig.updateMode, engine::CameraUpdateMode::Manual);
  // changeTargetTime is not set here, so its default has to let the glide finish within these
  // frames.
  Frames(31);
  EXPECT_EQ(rig.targets[0].transform.get(), &platform.transform());
  EXPECT_EQ(rig.updateMode, engine::CameraUpdateMode::PhysicsStep);
  EXPECT_EQ(cameraPosition(), (Vec3{40.0f, 7.0f, -10.0f})) << "centred on the platform plus the rig's offset";
}

TEST_F(CinematicViewTest, AFadeRunsFrozenAndANewOneReplacesTheOldOne) {
  auto& fade = Place<FadeImg>("fade");
  auto& image = Add<engine::ui::Image>(Object("image"));
  fade.image = image;
  engine.time().SetTimeScale(0.0f);
  fade.FadeOut(1.0f);
  Frames(30);
  EXPECT_NEAR(image.color.a, 0.5f, 0.03f);
  fade.FadeIn(0.5f);
  // By now the first fade would have run its full second and brought alpha to 0, so reaching 1
  // shows that the second fade replaced it.
  Frames(31);
  EXPECT_FLOAT_EQ(image.color.a, 1.0f) << "the fade-out no longer pulls it down";
}

}  // namespace
}  // namespace camera_test
