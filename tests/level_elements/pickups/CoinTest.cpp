#include <gtest/gtest.h>

#include "level_elements/pickups/Coin.h"
#include "level_elements/pickups/PickupFixture.h"

namespace {

using namespace pickups_test;

const std::vector<std::string> kCoinTags{"Red", "Blue", "Magnet"};

struct CoinFixture : PickupFixture {
  engine::AudioClip coinClip = Clip("coin");
  engine::AudioSource* source = nullptr;
  engine::GameObject* effect = nullptr;
  engine::GameObject* body = nullptr;
  Coin* coin = nullptr;

  void SetUp() override {
    PickupFixture::SetUp();
    effect = &Template("CoinEffect");
    body = &scene().CreateGameObject("CoinBody");
    coin = &Pickup<Coin>({0.0f, -1.0f}, kCoinTags, body);
    coin->effect = effect;
    coin->simpleAudio = &Sounding(coin->gameObject(), &source);
    source->SetClip(&coinClip);
  }
};

TEST_F(CoinFixture, BallTakesItOnceWithSoundAndEffect) {
  PutBall(red, {0.0f, -1.0f});
  EXPECT_EQ(coins->total, Config::COIN_VALUE_IN_GAME);
  EXPECT_FALSE(coin->gameObject().activeSelf());
  EXPECT_TRUE(effect->activeSelf());

  PutBall(red, kAway);
  PutBall(blue, {0.0f, -1.0f});
  Frames(5);
  EXPECT_EQ(coins->total, Config::COIN_VALUE_IN_GAME);
}

// Full value on the furthest level reached (or beyond it), 1 on a replay.
TEST_F(CoinFixture, PaysByHowFarThePlayerHasCome) {
  Config::COIN_VALUE_IN_GAME = 250;
  struct Case {
    int currentLevel;
    int64_t paid;
  } cases[] = {{1, 250}, {kSceneLevel, 250}, {kSceneLevel + 1, 1}, {10, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currentLevel);
    ReachLevel(c.currentLevel);
    const int64_t before = coins->total;
    Pickup<Coin>({5.0f, 5.0f}, kCoinTags).OnCollect();
    EXPECT_EQ(coins->total - before, c.paid);
  }
}

// The field catches the coin ahead of a ball rolling right; the coin homes in
// on the moving ball, lands on it about 0.5 s later (within the last frame's
// roll) and pays once, although the ball rolls over it on the way.
TEST_F(CoinFixture, MagnetFieldDrawsItOntoTheMovingBall) {
  engine::GameObject& field = Field(red, 2.0f);
  PutBall(red, {-3.5f, -1.0f});
  red.controller->MoveRight(true);
  auto& collider = *coin->GetComponent<engine::BoxCollider2D>();
  ASSERT_GT(StepUntil([&] { return !collider.enabled(); }, 120), 0);
  const int frames = StepUntil([&] { return !coin->gameObject().activeSelf(); }, 120);
  EXPECT_NEAR(frames, 30, 2);
  const float oneFrameOfRoll = red.velocity().x * balls_test::kFrame;
  EXPECT_GT(body->transform().position().x, 0.5f);
  EXPECT_NEAR(body->transform().position().x, field.transform().position().x, oneFrameOfRoll + 0.01f);
  EXPECT_NEAR(body->transform().position().y, field.transform().position().y, 0.01f);
  Frames(30);
  EXPECT_EQ(coins->total, Config::COIN_VALUE_IN_GAME);
}

TEST_F(CoinFixture, FlyingCoinIsNotTakenByABallOnTheWay) {
  Field(red, 2.0f);
  PutBall(red, {-2.0f, -1.0f});
  ASSERT_FALSE(coin->GetComponent<engine::BoxCollider2D>()->enabled());
  PutBall(blue, {0.0f, -1.0f});  // the blue ball lands on the coin in flight
  EXPECT_EQ(coins->total, 0);
  Frames(40);
  EXPECT_EQ(coins->total, Config::COIN_VALUE_IN_GAME);
}

}  // namespace
