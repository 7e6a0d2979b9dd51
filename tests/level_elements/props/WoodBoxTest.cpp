/*
 * Checks when the box counts as grounded, which sounds it makes while sliding and landing, and how
 * a ball rolling on it sets its velocity. The first tests build a box in code and either drive it
 * by a set velocity or let it fall. The on-top tests add two balls and hand control to one of
 * them. The last test places the box from its prefab and counts the plays frame by frame. Flags
 * and sounds are updated as frames run, so the tests step the engine between a change and the
 * check on it.
 */
#include <gtest/gtest.h>

#include "level_elements/ElementFixture.h"
#include "level_elements/platforms/PrefabLevel.h"
#include "level_elements/props/WoodBox.h"

namespace {

using namespace elements_test;

// A 2 x 1 box on the floor, on the prop layer, with its two clips.
struct BoxFixture : ElementFixture {
  engine::AudioClip slide = Clip("box_slide");
  engine::AudioClip thud = Clip("box_drop");
  engine::AudioSource* source = nullptr;

  // Body, audio source and clips are assigned before EndConstruction, so the box wakes fully
  // wired. With rotation fixed, its bottom stays 0.5 below its position, which is why a resting
  // box is placed at kFloor + 0.5. Each call points source at the newest box.
  WoodBox& MakeBox(Vec2 at, engine::RigidbodyType2D type, int layer = 5) {
    scene().BeginConstruction();
    engine::GameObject& go = scene().CreateGameObject("WoodBox");
    go.layer = layer;
    go.transform().SetPosition(at);
    auto& body = go.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(type);
    body.SetFixedRotation(true);
    go.AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 1.0f});
    auto& box = go.AddComponent<Tagged<WoodBox>>(std::vector<std::string>{"Red", "Blue"});
    box.rigidbody = &body;
    box.simpleAudio = &Sounding(go, &source);
    box.move = &slide;
    box.drop = &thud;
    scene().EndConstruction();
    return box;
  }
  // A box resting on the floor, moved only by the velocity the test gives it.
  WoodBox& Resting() { return MakeBox({0.0f, kFloor + 0.5f}, engine::RigidbodyType2D::Kinematic); }
};

struct SlideCase {
  float vx;
  bool sliding;
};

class Sliding : public BoxFixture, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Sliding, TheSlidingSoundLoopsOnlyAboveHalfAUnitPerSecondOnGround) {
  WoodBox& box = Resting();
  box.rigidbody->SetVelocity({GetParam().vx, 0.0f});
  Frames(2);
  EXPECT_TRUE(box.grounded);
  EXPECT_EQ(box.isMove(), GetParam().sliding);
  EXPECT_EQ(Playing(*source), GetParam().sliding ? &slide : nullptr);
  if (GetParam().sliding) {
    EXPECT_TRUE(source->loop);
  }

  box.rigidbody->SetVelocity({});
  Frames(2);
  EXPECT_FALSE(box.isMove());
  EXPECT_EQ(Playing(*source), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Sliding,
                         ::testing::Values(SlideCase{0.0f, false}, SlideCase{0.5f, false}, SlideCase{-0.5f, false},
                                           SlideCase{0.6f, true}, SlideCase{-0.6f, true}));

// isDrop marks a landing sound that is still owed: it is true while the box falls in silence, and
// the landing clears it and plays the thud without looping.
TEST_F(BoxFixture, AFallingBoxOwesOneLandingSoundAndPlaysItWhenItLands) {
  WoodBox& box = MakeBox({0.0f, 4.0f}, engine::RigidbodyType2D::Dynamic);
  Frames(5);
  EXPECT_FALSE(box.grounded);
  EXPECT_TRUE(box.isDrop());
  EXPECT_EQ(Playing(*source), nullptr);
  // Stepping stops on the very frame that grounds the box, so the checks below see the landing
  // itself and not a clip that has since run out.
  ASSERT_GT(StepUntil([&] { return box.grounded; }, 120), 0);
  EXPECT_FALSE(box.isDrop());
  EXPECT_EQ(Playing(*source), &thud);
  EXPECT_FALSE(source->loop);
}

// Gravity does not move a kinematic body, so this box travels sideways at 3, six times the sliding
// threshold, without falling. Lack of ground alone must keep it silent, and it owes no landing
// sound either.
TEST_F(BoxFixture, ABoxSlidingInTheAirMakesNoSlidingSound) {
  WoodBox& box = MakeBox({0.0f, 10.0f}, engine::RigidbodyType2D::Kinematic);
  box.rigidbody->SetVelocity({3.0f, 0.0f});
  Frames(3);
  EXPECT_FALSE(box.grounded);
  EXPECT_FALSE(box.isMove());
  EXPECT_FALSE(box.isDrop()) << "not falling";
}

// A box on the ground layer (so a ball on it is grounded) that tests only the
// platform layer for its own ground; both balls sit on top of it.
struct OnTopFixture : BoxFixture {
  WoodBox* box = nullptr;
  Ball red;
  Ball blue;
  void SetUp() override {
    BoxFixture::SetUp();
    // The top of the box is at 5 + 0.5 = 5.5, so balls of radius 0.5 centred at y 6 just touch it.
    // At x -0.5 and 0.5 they sit side by side within its width of 2.
    box = &MakeBox({0.0f, 5.0f}, engine::RigidbodyType2D::Kinematic, engine::PhysicsLayers::kGround);
    box->groundAndPlatformLayers = engine::PhysicsLayers::GetMask({"Platform"});
    box->baseForce = {3.0f, 0.5f};
    red = MakeBall("Red", {-0.5f, 6.0f});
    blue = MakeBall("Blue", {0.5f, 6.0f});
    level->controlCharacter = red.controller;
    // Gives the contacts time to register; the tests rely on the box already knowing that a ball
    // touches it.
    Frames(5);
  }
  Vec2 BoxVelocity() const { return box->rigidbody->velocity(); }
};

struct RollCase {
  bool left;
  bool right;
  Vec2 boxVelocity;
};

class RollOnTop : public OnTopFixture, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RollOnTop, TheBoxSlidesOppositeToTheControlledBallRollingOnIt) {
  // Without this check the idle case could pass for the wrong reason, since a box that no ball
  // touches stands still as well.
  ASSERT_TRUE(box->isCollisionBall());
  red.controller->MoveLeft(GetParam().left);
  red.controller->MoveRight(GetParam().right);
  Frames(2);
  EXPECT_EQ(BoxVelocity(), GetParam().boxVelocity);
}

INSTANTIATE_TEST_SUITE_P(Directions, RollOnTop,
                         ::testing::Values(RollCase{true, false, {3.0f, 0.5f}}, RollCase{false, true, {-3.0f, 0.5f}},
                                           RollCase{false, false, {0.0f, 0.0f}}));

TEST_F(OnTopFixture, ABallThatIsNotUnderControlDoesNotPushTheBox) {
  blue.controller->MoveLeft(true);
  Frames(3);
  EXPECT_EQ(BoxVelocity(), Vec2(0.0f, 0.0f));
}

TEST_F(OnTopFixture, TheFirstBallToLeaveClearsTheContactFlagForBoth) {
  ASSERT_TRUE(box->isCollisionBall());
  PutBall(blue, {20.0f, 5.0f});
  Frames(1);
  EXPECT_FALSE(box->isCollisionBall()) << "the red ball still touches it";
  red.controller->MoveLeft(true);
  Frames(3);
  EXPECT_EQ(BoxVelocity(), Vec2(0.0f, 0.0f));
}

// The box of the levels: on the ground layer (balls stand on it), so its own
// collider lies on the mask of its ground test.
struct PrefabBox : platforms_test::PrefabLevel {
  WoodBox* box = nullptr;
  engine::AudioSource* source = nullptr;
  // Serial of the last play already counted. It changes with a new play even if the clip is the
  // same, which comparing clips alone would miss.
  uint32_t serial = 0;
  int drops = 0;
  int slides = 0;

  void SetUp() override {
    PrefabLevel::SetUp();
    Place(R"([{"prefab": "WoodBox", "name": "box", "position": [0, 3]}])");
    box = Find("box").gameObject().GetComponent<WoodBox>();
    source = Find("box").gameObject().GetComponent<engine::AudioSource>();
    // A fatal failure in SetUp keeps the test body from running, so the test does not dereference
    // a null box or source.
    ASSERT_TRUE(box && source);
  }
  // One frame; counts the plays the box started in it.
  void Step() {
    engine.Step();
    if (source->playSerial() == serial) return;
    serial = source->playSerial();
    drops += source->clip() == box->drop.get();
    slides += source->clip() == box->move.get();
  }
};

// The second loop ends on landing or after 120 frames, and the assertion after it tells the two
// apart. The 60 further frames would expose a thud that repeats while the box lies on the floor.
TEST_F(PrefabBox, ThrownBoxIsSilentInTheAirAndSoundsItsLandingOnce) {
  box->rigidbody->SetVelocity({3.0f, 0.0f});
  for (int frame = 0; frame < 20; ++frame) Step();
  EXPECT_FALSE(box->grounded) << "in the air";
  EXPECT_TRUE(box->isDrop());
  EXPECT_EQ(slides, 0) << "no sliding sound in the air";
  EXPECT_EQ(drops, 0);
  for (int frame = 0; frame < 120 && !box->grounded; ++frame) Step();
  ASSERT_TRUE(box->grounded) << "landed on the floor";
  EXPECT_EQ(drops, 1);
  for (int frame = 0; frame < 60; ++frame) Step();
  EXPECT_EQ(drops, 1) << "once";
  EXPECT_FALSE(box->isDrop());
}

}  // namespace

