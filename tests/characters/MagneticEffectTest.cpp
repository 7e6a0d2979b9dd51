/*
 * Checks how a running count of coins in flight switches a ball's effect object on and off. The
 * tests either call the relay on the red ball's field object directly, or let coins be caught by
 * the field during stepped frames and then read the count held by the ball's magnetic part. A
 * caught coin raises that count and an arrival lowers it, so the effect has to outlast the first
 * of two landings.
 */
#include "characters/MagneticEffect.h"
#include "level_elements/pickups/Coin.h"
#include "level_elements/pickups/PickupFixture.h"

using namespace pickups_test;

namespace {

// Both balls' fields carry the effect relay, as the ball prefab's field does.
struct MagnetFixture : PickupFixture {
  engine::GameObject* redEffect = nullptr;
  MagneticEffect* redRelay = nullptr;

  void SetUp() override {
    PickupFixture::SetUp();
    redEffect = &Effect(red);
    redRelay = &red.magnet->AddComponent<MagneticEffect>();
    redRelay->magnet = red.controller->magnetic;
  }

  engine::GameObject& Effect(const Ball& ball) {
    // The effect starts switched off, so a later active state must come from the relay and not
    // from the setup.
    engine::GameObject& go = scene().CreateGameObject("MagnetEffect", &ball.object().transform());
    go.SetActive(false);
    ball.controller->magnetic->magnetEffect = &go;
    return go;
  }

  Coin& MakeCoin(Vec2 at) {
    engine::GameObject& body = scene().CreateGameObject("CoinBody");
    Coin& coin = Pickup<Coin>(at, {"Red", "Blue", "Magnet"}, &body);
    coin.effect = &Template("CoinEffect");
    return coin;
  }
};

}  // namespace

TEST_F(MagnetFixture, EffectShowsWhileAnyCoinIsInFlight) {
  redRelay->SetCollectCoin();
  redRelay->SetCollectCoin();
  EXPECT_TRUE(redEffect->activeSelf());
  EXPECT_EQ(red.controller->magnetic->currentCoinCollect(), 2);
  // The count goes from 2 to 1 here and to 0 at the next call, which is the one that hides the
  // effect.
  redRelay->SetCollectComplete();
  EXPECT_TRUE(redEffect->activeSelf()) << "one coin still flies";
  redRelay->SetCollectComplete();
  EXPECT_FALSE(redEffect->activeSelf());
}

TEST_F(MagnetFixture, AnArrivalWithoutAFlightKeepsTheCountAtZero) {
  redRelay->SetCollectComplete();
  redRelay->SetCollectComplete();
  // If the count could go below zero, two stray arrivals would leave it at -2, and the next flight
  // would raise it only to -1.
  EXPECT_EQ(red.controller->magnetic->currentCoinCollect(), 0);
  EXPECT_FALSE(redEffect->activeSelf());
  redRelay->SetCollectCoin();
  EXPECT_TRUE(redEffect->activeSelf()) << "the next flight shows it at once";
}

TEST_F(MagnetFixture, ActiveMagneticShowsAndHidesTheField) {
  red.controller->magnetic->ActiveMagnetic(true);
  EXPECT_TRUE(red.magnet->activeSelf());
  red.controller->magnetic->ActiveMagnetic(false);
  EXPECT_FALSE(red.magnet->activeSelf());
}

// Two coins caught at once by the field: the effect shows for their flight and
// hides when the last of them lands; the other ball's effect never shows.
TEST_F(MagnetFixture, CoinsReportTheirFlightToTheFieldThatCaughtThem) {
  engine::GameObject& blueEffect = Effect(blue);
  Coin& first = MakeCoin({1.5f, -1.0f});
  Coin& second = MakeCoin({-1.5f, -1.0f});
  Field(red, 2.5f);
  PutBall(red, {0.0f, -1.0f});
  // Both coins must be counted together before the landing is timed, or the effect could go off
  // after a single coin.
  ASSERT_GT(StepUntil([&] { return red.controller->magnetic->currentCoinCollect() == 2; }, 10), 0);
  EXPECT_TRUE(redEffect->activeSelf());
  const int landed = StepUntil([&] { return !redEffect->activeSelf(); }, 120);
  EXPECT_NEAR(landed, 30, 3);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_FALSE(second.gameObject().activeSelf());
  EXPECT_EQ(red.controller->magnetic->currentCoinCollect(), 0);
  EXPECT_FALSE(blueEffect.activeSelf());
  EXPECT_EQ(coins->total, 2 * Config::COIN_VALUE_IN_GAME);
}
