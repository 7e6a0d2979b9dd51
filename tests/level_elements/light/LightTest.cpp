/*
 * Follows light beams from their source over mirrors to a receiver, and checks the receiver's lit
 * and dark events. The fixture's listeners add to two counters, so a test can tell one event from
 * a repeated one. A receiver goes dark 30 frames after its last hit, and the frame counts below
 * are measured from that hit. The remaining tests take the parts singly: a receiver triggered by
 * hand, a beam caught between mirrors, a light switched off, the reflection formula and the mirror
 * turned by a handle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "level_elements/light/LightFixture.h"
#include "level_elements/light/RotateMirror.h"

namespace {

using namespace light_test;

constexpr float kDelta = 0.2f;

// A beam from (0, 5) to the right, up by a mirror at (5, 5), right again by a
// mirror at (5, 10), into a receiver at (10, 9.5).
struct TwoMirrors : LightFixture {
  int lit = 0;
  int dark = 0;
  LightReceiver* receiver = nullptr;
  LightSource* source = nullptr;

  void SetUp() override {
    LightFixture::SetUp();
    MakeMirror({5.0f, 5.0f}, 45.0f);
    MakeMirror({5.0f, 10.0f}, 45.0f);
    // The receiver is centred at 9.5 because each bounce starts delta back from its hit. The
    // upward ray runs about 0.3 left of the mirror's centre, meets the tilted second mirror lower
    // down, and leaves it near y 9.5 instead of 10.
    receiver = &MakeReceiver({10.0f, 9.5f}, &lit, &dark);
    source = &MakeLight({0.0f, 5.0f}, kAimRight, kDelta);
  }
  Light& light() const { return *source->light; }
};

TEST_F(TwoMirrors, TheBeamBouncesOffBothMirrorsIntoTheReceiver) {
  Frames(1);
  const auto& points = light().points();
  // The start, one hit on each mirror and the hit on the receiver.
  ASSERT_EQ(points.size(), 4u);
  ExpectPoint(points[0], {0.0f, 5.0f, 0.0f});
  EXPECT_NEAR(points[1].y, 5.0f, 1e-3f);
  EXPECT_NEAR(points[2].x, points[1].x - kDelta, 1e-3f) << "the reflected ray starts delta back along the incoming one";
  EXPECT_NEAR(points[3].x, 9.5f, 1e-3f);
  EXPECT_EQ(points[3].z, 100.0f);
  EXPECT_EQ(light().laserLine->positionCount(), 4);
  ExpectPoint(light().endPoint->position(), points[3]);
  EXPECT_TRUE(receiver->isReceiveLight);
}

TEST_F(TwoMirrors, ASteadyBeamLightsTheReceiverOnceAndItGoesDarkHalfASecondAfterTheBeamMoves) {
  Frames(120);
  EXPECT_EQ(lit, 1);
  EXPECT_EQ(dark, 0);

  source->transform().SetRotation(0.0f);  // aims up, past everything
  Frames(1);                               // the source aims after the light traced this frame
  Frames(1);
  EXPECT_EQ(light().points().size(), 2u);
  // The last hit fell in the first of the two frames above, so this is 28 frames after it. The
  // next two make 30, the half second.
  Frames(27);
  EXPECT_EQ(dark, 0);
  Frames(2);
  EXPECT_EQ(dark, 1);
  EXPECT_FALSE(receiver->isReceiveLight);
  EXPECT_EQ(lit, 1);
}

TEST_F(TwoMirrors, ASwitchedOffLightLetsTheReceiverGoDarkAndKeepsItsLastLine) {
  Frames(10);
  // A copy, because the line's own positions are what the comparison below reads again.
  const std::vector<Vec3> drawn = light().laserLine->positions;
  source->ActiveLight(false);
  Frames(31);
  EXPECT_EQ(dark, 1);
  EXPECT_EQ(light().laserLine->positions, drawn);

  source->ActiveLight(true);
  Frames(1);
  EXPECT_EQ(lit, 2) << "lit again by the next beam";
}

TEST_F(LightFixture, AReceiverHitForOneFrameIsLitOnceAndDarkHalfASecondLater) {
  int lit = 0;
  int dark = 0;
  LightReceiver& receiver = MakeReceiver({0.0f, 20.0f}, &lit, &dark);
  receiver.LightTrigger();
  // The second trigger finds the receiver already lit and must not raise the event again.
  receiver.LightTrigger();
  EXPECT_EQ(lit, 1);
  Frames(29);
  EXPECT_EQ(dark, 0);
  Frames(1);
  EXPECT_EQ(dark, 1);
  EXPECT_FALSE(receiver.isReceiveLight);
}

TEST_F(LightFixture, FacingMirrorsEndTheBeamAfter32Segments) {
  MakeMirror({-3.0f, 20.0f}, 90.0f);
  MakeMirror({3.0f, 20.0f}, 90.0f);
  LightSource& source = MakeLight({0.0f, 20.0f}, kAimRight, kDelta);
  Frames(2);
  const auto& points = source.light->points();
  // 32 segments have 33 points, counting the start. The mirrors are 0.1 thick and stand at x -3
  // and 3, so their inner faces, where the beam can end, are at 2.95 on either side.
  ASSERT_EQ(points.size(), 1u + Light::kMaxSegments);
  EXPECT_NEAR(std::abs(points.back().x), 2.95f, 1e-2f) << "the beam ends where it stands, on a mirror";
}

TEST_F(LightFixture, AnInactiveLightIsNotTraced) {
  LightSource& source = MakeLight({0.0f, 20.0f}, 0.0f, kDelta);
  // MakeLight returns its source switched on, so it has to be turned off before the first frame
  // for the light to stay without points.
  source.activeLight = false;
  Frames(3);
  EXPECT_TRUE(source.light->points().empty());
  EXPECT_EQ(source.light->laserLine->positionCount(), 0);
}

struct ReflexCase {
  float mirrorDegrees;
  Vec2 in;
  Vec2 out;
};

class MirrorReflex : public LightFixture, public ::testing::WithParamInterface<ReflexCase> {};

// For the mirror at 45 degrees the up axis is about (-0.71, 0.71). The ray (1, 0) has -0.71 along
// it, and taking away twice that part leaves (0, 1).
TEST_P(MirrorReflex, ReflectsAboutTheMirrorsUpAxis) {
  Mirror& mirror = MakeMirror({0.0f, 20.0f}, GetParam().mirrorDegrees);
  const Vec2 out = mirror.Reflex(GetParam().in);
  EXPECT_NEAR(out.x, GetParam().out.x, 1e-5f);
  EXPECT_NEAR(out.y, GetParam().out.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MirrorReflex,
                         ::testing::Values(ReflexCase{0.0f, {0.0f, -1.0f}, {0.0f, 1.0f}},
                                           ReflexCase{0.0f, {1.0f, -1.0f}, {1.0f, 1.0f}},
                                           ReflexCase{0.0f, {1.0f, 0.0f}, {1.0f, 0.0f}},  // grazing
                                           ReflexCase{45.0f, {1.0f, 0.0f}, {0.0f, 1.0f}},
                                           ReflexCase{90.0f, {1.0f, 0.0f}, {-1.0f, 0.0f}}));

struct TurnCase {
  float moverX;
  float mirrorDegrees;
};

class RotateMirrors : public LightFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateMirrors, TurnNinetyDegreesPerUnitOfTheMoversLocalX) {
  // The handle's own x of 3 plays no part in the result: with the mover at 0 the mirror is
  // expected at 0 degrees.
  engine::GameObject& handle = Placed("Handle", {3.0f, 0.0f});
  engine::GameObject& track = Placed("Track", {0.0f, 0.0f});
  engine::GameObject& mover = scene().CreateGameObject("Mover", &track.transform());
  mover.transform().SetLocalPosition({GetParam().moverX, 0.0f, 0.0f});
  auto& rotate = handle.AddComponent<RotateMirror>();
  rotate.mover = &mover.transform();
  // The mirror begins at 10 degrees, so the row that expects 0 shows that the angle is set
  // outright and not added to the old one.
  rotate.mirror = &MakeMirror({0.0f, 20.0f}, 10.0f).transform();
  Frames(1);
  EXPECT_NEAR(rotate.mirror->localRotation(), GetParam().mirrorDegrees, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateMirrors,
                         ::testing::Values(TurnCase{0.0f, 0.0f}, TurnCase{1.0f, 90.0f}, TurnCase{-0.5f, -45.0f}));

}  // namespace
