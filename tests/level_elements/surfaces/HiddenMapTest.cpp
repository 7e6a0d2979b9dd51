/*
 * Moves balls in and out of a covered passage and reads the cover's alpha, which fades to 0 on an
 * entry and back to 1 on an exit. Inside() and Outside() place a ball directly instead of rolling
 * it, so the frames counted afterwards follow the fade.
 */
#include <gtest/gtest.h>

#include "level_elements/surfaces/HiddenMap.h"
#include "level_elements/surfaces/SurfaceFixture.h"
#include "platform/render/SpriteShapeRenderer.h"

namespace {

using namespace surfaces_test;

constexpr int kFadeFrames = 30;

// A cover over a passage 4 x 2 at (10, 0), its own trigger; the balls start outside.
struct HiddenMapFixture : SurfaceFixture {
  HiddenMap* cover = nullptr;
  engine::SpriteShapeRenderer* shape = nullptr;
  Ball red;
  Ball blue;

  void SetUp() override {
    SurfaceFixture::SetUp();
    cover = &Element<Tagged<HiddenMap>>("Cover", {10.0f, 0.0f}, {4.0f, 2.0f}, kBalls);
    shape = &cover->gameObject().AddComponent<engine::SpriteShapeRenderer>();
    cover->renderder = shape;
    red = MakeBall("Red", {0.0f, -1.0f});
    blue = MakeBall("Blue", {2.0f, -1.0f});
    Frames(2);
  }
  float Alpha() const { return shape->color.a; }
  // The passage spans x 8 to 12 and y -1 to 1, so the ball's centre is on its lower edge and its
  // upper half overlaps.
  void Inside(const Ball& ball) { PutBall(ball, {10.0f, -1.0f}); }
  void Outside(const Ball& ball) { PutBall(ball, {-3.0f, -1.0f}); }
};

TEST_F(HiddenMapFixture, TheCoverFadesOutOverHalfASecondWhileABallIsUnderItAndBackWhenItLeaves) {
  Inside(red);
  // A quadratic ease-out leaves (1 - t)²: 0.25 at half time and about 0.28 after 14 of 30 frames,
  // both within the tolerance.
  Frames(kFadeFrames / 2 - 1);
  EXPECT_NEAR(Alpha(), 0.25f, 0.05f) << "eased out: three quarters gone at half time";
  Frames(kFadeFrames / 2 + 1);
  EXPECT_EQ(Alpha(), 0.0f);
  Frames(30);
  EXPECT_EQ(Alpha(), 0.0f) << "stays open while the ball is inside";

  Outside(red);
  Frames(kFadeFrames + 1);
  EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(HiddenMapFixture, AnyExitBringsTheCoverBackEvenWithTheOtherBallStillInside) {
  Inside(red);
  Frames(10);
  Inside(blue);
  Frames(kFadeFrames);
  ASSERT_EQ(Alpha(), 0.0f);
  Outside(blue);
  Frames(kFadeFrames + 1);
  EXPECT_EQ(Alpha(), 1.0f) << "the red ball is still under it";
}

TEST_F(HiddenMapFixture, LeavingDuringTheFadeOutTurnsItStraightBack) {
  Inside(red);
  Frames(10);
  Outside(red);
  Frames(kFadeFrames + 1);
  EXPECT_EQ(Alpha(), 1.0f);
  // By now 41 frames have passed since the entry, longer than the first fade would take; ten more
  // show that nothing pulls the alpha down again.
  Frames(10);
  EXPECT_EQ(Alpha(), 1.0f);
}

}  // namespace
