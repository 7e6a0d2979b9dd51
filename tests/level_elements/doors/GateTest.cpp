/*
 * Moves balls in and out of the trigger of a single-leaf gate and of a two-leaf one, then checks
 * the level's open flag, the clip playing and the leaf positions. One fixture builds the gate and
 * wires its sounds, and the two-leaf fixture reuses that wiring. Each test that opens a gate
 * builds it first, parks the ball outside, collects the key and steps one frame, so that the gate
 * has started before the ball goes in.
 */
#include <gtest/gtest.h>

#include <string>

#include "level_elements/ElementFixture.h"
#include "level_elements/doors/BasicGate.h"
#include "level_elements/doors/GateFactory.h"

namespace {

using namespace elements_test;

// A 2 x 3 trigger centred here spans x -1 to 1 and y -1.5 to 1.5, so kInside falls within it and
// kOutsideGate is 5 units clear.
constexpr Vec2 kGateAt{0.0f, 0.0f};
constexpr Vec2 kInside{0.0f, -1.0f};
constexpr Vec2 kOutsideGate{-6.0f, -1.0f};

// A red exit (2 x 3 trigger) with a leaf that opens to y 2 and closes to -4,
// sounding through its own source; clips of 30 frames.
struct GateFixture : ElementFixture {
  // The gate keeps pointers to these clips and the tests compare by address, so they are members
  // that live as long as the fixture.
  engine::AudioClip openClip = Clip("open");
  engine::AudioClip closeClip = Clip("close");
  engine::AudioClip keyClip = Clip("key");
  engine::AudioSource* source = nullptr;
  engine::Transform* leaf = nullptr;
  BasicGate* gate = nullptr;

  BasicGate& MakeGate(const char* colour = "Red") {
    gate = &Element<Tagged<BasicGate>>("Gate", kGateAt, {2.0f, 3.0f}, std::vector<std::string>{colour});
    Wire(*gate);
    // Starts off to the side and between the two stops, so the snap to the shut position shows in
    // both x and y.
    leaf = &Child(gate->gameObject(), "Leaf", {3.0f, 1.0f, 0.0f}).transform();
    gate->gate = leaf;
    gate->openY = 2.0f;
    return *gate;
  }
  // Takes the shared base type so that both kinds of gate can use it; it also fills `source`,
  // which is null until then.
  void Wire(KeyedGate& g) {
    g.simpleAudio = &Sounding(g.gameObject(), &source);
    g.open = &openClip;
    g.close = &closeClip;
    g.setKey = &keyClip;
  }
  bool RedOpen() const { return level->isRedGateOpen(); }
};

// Which ball the red gate answers: only its own, and only with its key.
struct Visitor {
  const char* ball;
  const char* keyOf;  // whose key has been collected, "" for none
  bool opens;
};

class GateVisitors : public GateFixture, public ::testing::WithParamInterface<Visitor> {};

TEST_P(GateVisitors, OnlyItsOwnKeyedBallOpensIt) {
  const Visitor v = GetParam();
  MakeGate("Red");
  Ball ball = MakeBall(v.ball, kOutsideGate);
  if (*v.keyOf) keys->CollectKey(v.keyOf, {});
  Frames(1);

  PutBall(ball, kInside);
  EXPECT_EQ(RedOpen(), v.opens);
  EXPECT_EQ(level->isBlueGateOpen(), false) << "a red gate never reports blue";
  EXPECT_EQ(Playing(*source), v.opens ? &keyClip : nullptr);
  Frames(60);
  EXPECT_FLOAT_EQ(leaf->localPosition().y, v.opens ? 2.0f : -4.0f);

  PutBall(ball, kOutsideGate);
  EXPECT_FALSE(RedOpen());
  // A refused ball must change nothing on leaving either: its leaf is at -4 before and after.
  Frames(60);
  EXPECT_FLOAT_EQ(leaf->localPosition().y, -4.0f);
}

INSTANTIATE_TEST_SUITE_P(Gate, GateVisitors,
                         ::testing::Values(Visitor{"Red", "Red", true}, Visitor{"Red", "", false},
                                           Visitor{"Red", "Blue", false}, Visitor{"Blue", "Blue", false},
                                           Visitor{"Blue", "Red", false}));

TEST_F(GateFixture, StartSnapsTheLeafShutUnderTheGate) {
  MakeGate();
  Frames(1);
  EXPECT_EQ(leaf->localPosition(), Vec3(0.0f, -4.0f, 0.0f));
}

// The report comes when the leaf starts to move, so a win needs no full opening.
TEST_F(GateFixture, OpeningIsReportedAtOnceAndTheLeafRisesLinearlyOverASecond) {
  MakeGate();
  Ball red = MakeBall("Red", kOutsideGate);
  keys->CollectKey("Red", {});
  Frames(1);
  PutBall(red, kInside);
  EXPECT_TRUE(RedOpen());
  // Six units in 60 frames is 0.1 a frame, and PutBall has run one of them: -4 + 0.1 = -3.9.
  EXPECT_NEAR(leaf->localPosition().y, -3.9f, 1e-4f) << "the move ran its first frame";
  Frames(29);
  // Thirty frames in, the leaf has risen 3 of its 6 units; the tolerance is just over one frame's
  // travel.
  EXPECT_NEAR(leaf->localPosition().y, -1.0f, 0.11f) << "half way after half a second";
  Frames(31);
  EXPECT_FLOAT_EQ(leaf->localPosition().y, 2.0f);
}

TEST_F(GateFixture, AKeyPickedUpInsideCountsOnlyAfterLeavingAndComingBack) {
  MakeGate();
  Ball red = MakeBall("Red", kOutsideGate);
  Frames(1);
  PutBall(red, kInside);
  keys->CollectKey("Red", {});
  Frames(60);
  EXPECT_FALSE(RedOpen()) << "staying inside is not handled";

  PutBall(red, kOutsideGate);
  EXPECT_FALSE(RedOpen());
  PutBall(red, kInside);
  EXPECT_TRUE(RedOpen());
}

TEST_F(GateFixture, FirstOpeningInsertsTheKeyThenOpensLaterOnesOnlyOpen) {
  MakeGate();
  Ball red = MakeBall("Red", kOutsideGate);
  keys->CollectKey("Red", {});
  Frames(1);
  PutBall(red, kInside);
  EXPECT_EQ(Playing(*source), &keyClip);
  const int keyFrames = StepUntil([&] { return Playing(*source) == &openClip; });
  EXPECT_NEAR(keyFrames, 30, 2) << "the open sound follows the key sound";
  Frames(40);

  PutBall(red, kOutsideGate);
  // Past the 18 frames before the close sound but short of its end near frame 48, so the open
  // sound has to take the source over from it.
  Frames(40);
  PutBall(red, kInside);
  EXPECT_EQ(Playing(*source), &openClip) << "the key goes in once per level";
}

TEST_F(GateFixture, LeavingCutsTheSourceAndPlaysTheCloseSoundEighteenFramesLater) {
  MakeGate();
  Ball red = MakeBall("Red", kOutsideGate);
  keys->CollectKey("Red", {});
  Frames(1);
  PutBall(red, kInside);
  Frames(5);  // still inserting the key

  PutBall(red, kOutsideGate);
  EXPECT_EQ(Playing(*source), nullptr) << "the key sound is cut";
  EXPECT_NEAR(StepUntil([&] { return Playing(*source) == &closeClip; }), 18, 1);
}

// Leaving early: the closing starts from where the leaf got to, with a bounce.
TEST_F(GateFixture, LeavingBeforeTheLeafIsUpClosesFromItsCurrentHeight) {
  MakeGate();
  Ball red = MakeBall("Red", kOutsideGate);
  keys->CollectKey("Red", {});
  Frames(1);
  PutBall(red, kInside);
  Frames(29);
  PutBall(red, kOutsideGate);
  EXPECT_FALSE(RedOpen());

  // The opening still runs its second too: the later move wins only once it ends.
  float lowest = 10.0f;
  float highest = -10.0f;
  // Samples every frame, because a peak or an overshoot between the stops would not show in the
  // final position.
  for (int f = 0; f < 70; ++f) {
    engine.Step();
    lowest = std::min(lowest, leaf->localPosition().y);
    highest = std::max(highest, leaf->localPosition().y);
  }
  EXPECT_FLOAT_EQ(leaf->localPosition().y, -4.0f);
  EXPECT_LT(highest, 2.0f);
  EXPECT_GE(lowest, -4.0f);
}

TEST_F(GateFixture, ReenteringWhileClosingOpensAgainFromTheLeafsHeight) {
  MakeGate();
  Ball red = MakeBall("Red", kOutsideGate);
  keys->CollectKey("Red", {});
  Frames(1);
  PutBall(red, kInside);
  Frames(70);
  PutBall(red, kOutsideGate);
  Frames(20);
  const float midway = leaf->localPosition().y;
  // Without these checks a leaf already at a stop would let the test pass without reversing
  // anything.
  ASSERT_GT(midway, -4.0f);
  ASSERT_LT(midway, 2.0f);

  PutBall(red, kInside);
  EXPECT_TRUE(RedOpen());
  Frames(70);
  EXPECT_FLOAT_EQ(leaf->localPosition().y, 2.0f);
}

// Two leaves, 0.5 from the centre when shut and 3 when open.
struct FactoryFixture : GateFixture {
  GateFactory* factory = nullptr;
  engine::Transform* left = nullptr;
  engine::Transform* right = nullptr;

  void MakeFactory() {
    factory = &Element<Tagged<GateFactory>>("Factory", kGateAt, {2.0f, 3.0f}, std::vector<std::string>{"Blue"});
    Wire(*factory);
    left = &Child(factory->gameObject(), "Left", {-0.5f, 1.0f, 0.0f}).transform();
    // Set at 0.7 instead of the shut 0.5, so any placement at start would be noticed.
    right = &Child(factory->gameObject(), "Right", {0.7f, 1.0f, 0.0f}).transform();
    factory->gateLeft = left;
    factory->gateRight = right;
    // Distances from the centre: the left leaf uses them negated, giving -3 open and -0.5 shut.
    factory->openX = 3.0f;
    factory->closeX = 0.5f;
  }
};

TEST_F(FactoryFixture, LeavesSlideApartAndBackLinearlyAndReportLikeAGate) {
  MakeFactory();
  Ball blue = MakeBall("Blue", kOutsideGate);
  keys->CollectKey("Blue", {});
  Frames(1);
  EXPECT_FLOAT_EQ(right->localPosition().x, 0.7f) << "a factory gate does not place its leaves";

  PutBall(blue, kInside);
  EXPECT_TRUE(level->isBlueGateOpen());
  EXPECT_EQ(Playing(*source), &keyClip);
  Frames(29);
  EXPECT_NEAR(left->localPosition().x, -1.75f, 0.11f);
  // Half way from its own start: (0.7 + 3) / 2 = 1.85, while the left leaf, starting at 0.5, is at
  // 1.75.
  EXPECT_NEAR(right->localPosition().x, 1.85f, 0.11f);
  Frames(31);
  EXPECT_FLOAT_EQ(left->localPosition().x, -3.0f);
  EXPECT_FLOAT_EQ(right->localPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(left->localPosition().y, 1.0f);

  PutBall(blue, kOutsideGate);
  EXPECT_FALSE(level->isBlueGateOpen());
  Frames(29);
  EXPECT_NEAR(left->localPosition().x, -1.75f, 0.11f) << "linear, no bounce";
  EXPECT_EQ(Playing(*source), &closeClip);
  Frames(31);
  EXPECT_FLOAT_EQ(left->localPosition().x, -0.5f);
  // Closing goes to closeX, not back to the 0.7 it was built at.
  EXPECT_FLOAT_EQ(right->localPosition().x, 0.5f);
}

}  // namespace
