/*
 * Drives a ball into one of two linked portals and checks where it comes out and how fast. SetUp
 * builds both portals, points each at the other and runs one frame, so a test starts with the ball
 * outside both triggers. Tests move the ball with PutBall, then compare its position with the
 * check mark of the portal it should arrive at. The last test moves no ball: it sets a direction,
 * calls Init and reads the source's rotation.
 */
#include <gtest/gtest.h>

#include "level_elements/ElementFixture.h"
#include "level_elements/doors/Portal.h"

namespace {

using namespace elements_test;

// Two portals in the air, 2 x 2 triggers with their check marks at their
// centres; the ball's own motion is off so the hand-off velocity is read as is.
struct PortalFixture : ElementFixture {
  Portal* source = nullptr;
  Portal* destination = nullptr;
  Ball ball;

  void SetUp() override {
    ElementFixture::SetUp();
    source = &MakePortal("Source", {0.0f, 5.0f}, Direction::Left, {0.0f, 0.0f});
    destination = &MakePortal("Destination", {10.0f, 5.0f}, Direction::Right, {4.0f, 2.0f});
    source->other = destination;
    destination->other = source;
    ball = MakeBall("Red", {-6.0f, 5.0f});
    ball.movement->SetEnabled(false);
    Frames(1);
  }
  Portal& MakePortal(const char* name, Vec2 at, Direction direction, Vec2 force) {
    Portal& p = Element<Tagged<Portal>>(name, at, {2.0f, 2.0f}, std::vector<std::string>{"Red", "Blue"});
    p.checkMark = &Child(p.gameObject(), "CheckMark").transform();
    p.direction = direction;
    p.force = force;
    return p;
  }
  Vec2 DestinationMark() const { return destination->checkMark->position().xy(); }
};

TEST_F(PortalFixture, AnEnteringBallLeavesTheDestinationWithItsForceWhateverItsSpeed) {
  ball.body->SetVelocity({-7.0f, 3.0f});
  PutBall(ball, {-0.5f, 5.0f});
  EXPECT_EQ(ball.position(), DestinationMark());
  EXPECT_EQ(ball.velocity(), Vec2(4.0f, 2.0f)) << "stopped, then the destination's own force";
}

TEST_F(PortalFixture, TheArrivalIsIgnoredAndTheNextEntryIsHandled) {
  PutBall(ball, {-0.5f, 5.0f});
  ASSERT_EQ(ball.position(), DestinationMark());
  // The ball was launched at (4, 2). Clearing that keeps it on the mark through the extra frame,
  // so a change of position could only come from another teleport.
  ball.body->SetVelocity({});
  Frames(1);  // the arrival's entry at the destination
  EXPECT_EQ(ball.position(), DestinationMark()) << "not sent straight back";

  // The ball has to leave the trigger before it can enter again. It then lands at x 10.5, right of
  // the destination's centre at 10, which is the mouth side of a portal facing Right.
  PutBall(ball, {20.0f, 5.0f});
  PutBall(ball, {10.5f, 5.0f});
  EXPECT_EQ(ball.position(), source->checkMark->position().xy()) << "back through the mouth, back to the source";
}

TEST_F(PortalFixture, ADeadBallIsCarriedButNotLaunched) {
  ball.controller->Damage(nullptr, {}, 1);
  ASSERT_TRUE(ball.health->IsDie());
  ball.body->SetVelocity({-7.0f, 3.0f});
  // This entry would give a living ball (4, 2). A dead one must end with neither that nor its own
  // (-7, 3).
  PutBall(ball, {-0.5f, 5.0f});
  EXPECT_EQ(ball.position(), DestinationMark());
  EXPECT_EQ(ball.velocity(), Vec2(0.0f, 0.0f));
}

// Where the ball's centre is against the check mark when it touches the portal.
struct Side {
  Direction direction;
  Vec2 offset;
  bool teleports;
};

class PortalSides : public PortalFixture, public ::testing::WithParamInterface<Side> {};

TEST_P(PortalSides, OnlyABallComingThroughTheMouthIsSent) {
  const Side side = GetParam();
  source->direction = side.direction;
  // The trigger reaches one unit each way from (0, 5), so an offset of 0.5 is inside it on every
  // side and only the direction decides.
  PutBall(ball, Vec2{0.0f, 5.0f} + side.offset);
  EXPECT_EQ(ball.position() == DestinationMark(), side.teleports);
}

INSTANTIATE_TEST_SUITE_P(Portal, PortalSides,
                         ::testing::Values(Side{Direction::Left, {-0.5f, 0.0f}, true},
                                           Side{Direction::Left, {0.5f, 0.0f}, false},
                                           Side{Direction::Right, {0.5f, 0.0f}, true},
                                           Side{Direction::Right, {-0.5f, 0.0f}, false},
                                           Side{Direction::Top, {0.0f, 0.5f}, true},
                                           Side{Direction::Top, {0.0f, -0.5f}, false},
                                           Side{Direction::Bottom, {0.0f, -0.5f}, true},
                                           Side{Direction::Bottom, {0.0f, 0.5f}, false},
                                           Side{static_cast<Direction>(7), {0.5f, -0.5f}, true}));

TEST_F(PortalFixture, InitTurnsTheMouthToItsDirection) {
  // Bottom has to stay last: the 180 degrees it leaves behind are what the unknown direction after
  // the loop must not change.
  const std::pair<Direction, float> turns[] = {
      {Direction::Left, 90.0f}, {Direction::Right, -90.0f}, {Direction::Top, 0.0f}, {Direction::Bottom, 180.0f}};
  for (auto [direction, degrees] : turns) {
    source->direction = direction;
    source->Init();
    EXPECT_FLOAT_EQ(source->transform().localRotation(), degrees);
  }
  source->direction = static_cast<Direction>(9);
  source->Init();
  EXPECT_FLOAT_EQ(source->transform().localRotation(), 180.0f) << "an unknown direction leaves it";
}

}  // namespace
