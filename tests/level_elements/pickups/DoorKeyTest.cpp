/*
 * Checks a pickup that one ball may take and the other may not. The fixture builds a DoorKey set
 * to answer to "Red"; the tests put a ball on it and read the outcome from the key store, the
 * collider, the body object and the effect. Removal and hovering take game time, so they are
 * measured in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include "level_elements/pickups/DoorKey.h"
#include "level_elements/pickups/PickupFixture.h"
#include "level_elements/pickups/PickupSupport.h"

namespace {

using namespace pickups_test;

constexpr Vec2 kAtKey{0.0f, -1.0f};

struct DoorKeyFixture : PickupFixture {
  DoorKey* key = nullptr;
  engine::GameObject* keyUi = nullptr;
  engine::GameObject* effect = nullptr;

  void SetUp() override {
    PickupFixture::SetUp();
    key = &Pickup<DoorKey>(kAtKey, {"Red", "Blue"});
    // Pickup is handed both ball tags, so this field is what singles out the red ball.
    key->collisionTag = "Red";
    keyUi = &Child(key->gameObject(), "Body");
    effect = &Template("KeyEffect");
    key->keyUi = keyUi;
    key->effect = effect;
  }
  bool colliderOn() const { return key->GetComponent<engine::BoxCollider2D>()->enabled(); }
};

TEST_F(DoorKeyFixture, OtherBallLeavesItInPlace) {
  PutBall(blue, kAtKey);
  Frames(60);
  EXPECT_FALSE(keys->IsKeyCollected("Red"));
  EXPECT_FALSE(keys->IsKeyCollected("Blue"));
  EXPECT_TRUE(key->gameObject().activeSelf());
  EXPECT_TRUE(keyUi->activeSelf());
  EXPECT_TRUE(colliderOn());
}

TEST_F(DoorKeyFixture, OwnBallTakesItAndItGoesHalfASecondLater) {
  PutBall(red, kAtKey);
  EXPECT_TRUE(keys->IsKeyCollected("Red"));
  EXPECT_FALSE(keys->IsKeyCollected("Blue"));
  // The key counts as collected at once, while its object stays active for about 30 frames more
  // with collider and body already off.
  EXPECT_FALSE(colliderOn());
  EXPECT_FALSE(keyUi->activeSelf());
  EXPECT_TRUE(effect->activeSelf());
  const int frames = StepUntil([&] { return !key->gameObject().activeSelf(); });
  EXPECT_NEAR(frames, 30, 1);
}

// The removal waits in game time: a frozen level holds it.
TEST_F(DoorKeyFixture, FrozenLevelHoldsTheRemoval) {
  PutBall(red, kAtKey);
  engine.time().SetTimeScale(0.0f);
  Frames(120);
  EXPECT_TRUE(key->gameObject().activeSelf());
  engine.time().SetTimeScale(1.0f);
  Frames(31);
  EXPECT_FALSE(key->gameObject().activeSelf());
}

// Keys bob 0.3 up from where they are, each after its own start delay of at most 0.5 s.
TEST_F(DoorKeyFixture, HoversAfterAShortRandomDelay) {
  const float start = key->transform().localPosition().y;
  Frames(30);
  // By now even the longest delay of 0.5 s has run out, so the next 60 frames must show a rise.
  const float atHalfSecond = key->transform().localPosition().y;
  Frames(60);  // one second of motion has surely passed
  EXPECT_GT(key->transform().localPosition().y, atHalfSecond);
  EXPECT_LE(key->transform().localPosition().y, start + pickups::HOVER_HEIGHT + 1e-4f);
}

}  // namespace
