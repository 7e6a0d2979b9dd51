/*
 * Checks pickups that give a life, magnet time or a skin to try, each in a free form and a form
 * paid for by an ad. The tests make the red ball hold a direction, put it on the pickup, then look
 * at three things: what was paid, whether the pickup is still active, and whether the held
 * direction was cancelled. The skin tests add a small rig parsed from JSON and look at which names
 * are offered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "level_elements/pickups/Heart.h"
#include "level_elements/pickups/Magnet.h"
#include "level_elements/pickups/PickupFixture.h"
#include "level_elements/pickups/TrySkin.h"
#include "platform/data/Json.h"
#include "platform/skeleton/SkeletonJson.h"
#include "player/MagneticController.h"

namespace {

using namespace pickups_test;

constexpr Vec2 kAtPickup{0.0f, -1.0f};

// The ball under control holds a direction; touching the pickup tells whether it was cancelled.
struct PowerUpFixture : PickupFixture {
  // The direction must be held before the ball is put down, or the pickup would have nothing to
  // cancel and stillHolding would be false whatever it did.
  void TouchHolding() {
    red.controller->MoveRight(true);
    PutBall(red, kAtPickup);
  }
  bool stillHolding() const { return red.movement->moveDirection == MoveDirection::Right; }
};

// No ad is ever available yet: an ad item touched gives nothing.
TEST_F(PowerUpFixture, HeartIsUsedUpAndPaysOnlyWhenFree) {
  // The heart goes and the ball stops in both cases; just the life depends on adItem, so an ad
  // heart is used up for nothing here.
  struct Case {
    bool adItem;
    int64_t lives;
  } cases[] = {{false, 1}, {true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adItem);
    Heart& heart = Pickup<Heart>(kAtPickup, {"Red", "Blue"});
    heart.adItem = c.adItem;
    // The total carries over from case to case, so the difference is compared and not the total
    // itself.
    const int64_t before = UserDataController::GetTotalLife();
    TouchHolding();
    EXPECT_EQ(UserDataController::GetTotalLife() - before, c.lives);
    EXPECT_FALSE(heart.gameObject().activeSelf());
    EXPECT_FALSE(stillHolding());
    // Takes the ball off the spot before the next heart is built there, so that its touch is a new
    // one.
    PutBall(red, kAway);
  }
}

TEST_F(PowerUpFixture, FreeMagnetStartsThirtySeconds) {
  MagnetTime(0);
  MagneticController::Instance()->magnetObj = &Template("MagnetIndicator");
  Magnet& magnet = Pickup<Magnet>(kAtPickup, {"Red", "Blue"});
  TouchHolding();
  EXPECT_EQ(UserDataController::GetMagneticDuration(), Config::FREE_MAGNET_DURATION);
  EXPECT_TRUE(level->magnetActive());
  EXPECT_FALSE(magnet.gameObject().activeSelf());
  EXPECT_TRUE(stillHolding());  // only an ad stops the ball
}

// A declined ad leaves the magnet where it is, to be offered again.
TEST_F(PowerUpFixture, AdMagnetWithoutAdStaysAndIsOfferedAgain) {
  MagnetTime(0);
  Magnet& magnet = Pickup<Magnet>(kAtPickup, {"Red", "Blue"});
  magnet.adsItem = true;
  // The second touch shows that the magnet still reacts: TouchHolding holds the direction anew,
  // and it is cancelled again.
  for (int touch = 0; touch < 2; ++touch) {
    TouchHolding();
    EXPECT_FALSE(stillHolding());
    EXPECT_TRUE(magnet.gameObject().activeSelf());
    PutBall(red, kAway);
  }
  EXPECT_EQ(UserDataController::GetMagneticDuration(), 0);
  EXPECT_FALSE(level->magnetActive());
}

// Skins in pairs, plus "default" and the "0" pair whose first name is dropped.
constexpr const char* kShowRig = R"({
  "bones": [{"name": "root"}],
  "skins": {"default": {}, "0_1": {}, "0_2": {}, "7_1": {}, "7_2": {}, "star_1": {}, "star_2": {},
            "moon_1": {}, "moon_2": {}}
})";

struct TrySkinFixture : PowerUpFixture {
  // The views made by Offer point into this rig without owning it, so it must not be replaced
  // while they are in use.
  std::unique_ptr<engine::SkeletonData> showRig;

  void SetUp() override {
    PowerUpFixture::SetUp();
    std::string error;
    showRig = engine::SkeletonJson::Parse(engine::data::Json::parse(kShowRig), "show.json", "show", error);
    ASSERT_NE(showRig, nullptr) << error;
  }

  // Builds the offer by hand because its ad flag and both views have to be set before
  // EndConstruction. The skin is chosen in the frame run at the end, so trySkinName can be read as
  // soon as this returns.
  TrySkin& Offer(bool adsItem = true) {
    engine::Scene& s = scene();
    s.BeginConstruction();
    engine::GameObject& go = s.CreateGameObject("TrySkin");
    go.transform().SetPosition(kAtPickup);
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1.0f, 1.0f});
    box.SetTrigger(true);
    auto& offer = go.AddComponent<Tagged<TrySkin>>(std::vector<std::string>{"Red", "Blue"});
    offer.adsItem = adsItem;
    for (auto* view : {&offer.skeletonRed, &offer.skeletonBlue}) {
      auto& skeleton = s.CreateGameObject("View", &go.transform()).AddComponent<engine::SkeletonAnimation>();
      skeleton.skeletonData = showRig.get();
      *view = &skeleton;
    }
    s.EndConstruction();
    Frames(1);  // the level starts: the offer is chosen
    return offer;
  }
  // The skins offered over many level starts.
  std::set<std::string> Offered() {
    std::set<std::string> seen;
    // Fixed seeds make the set the same on every run. Each seed builds a new offer, since an offer
    // chooses its skin when it starts.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      engine.random().Seed(seed);
      seen.insert(Offer().trySkinName);
    }
    return seen;
  }
};

TEST_F(TrySkinFixture, SkinNamesAreCutAndTheFirstDefaultAndZeroDropped) {
  // The nine skins give seven names: "default" and "0_1" are dropped, and the rest lose their
  // suffix, so "7_1" and "7_2" both become "7" and "0" is left once.
  EXPECT_EQ(Offer().GetAllSkinName(), (std::vector<std::string>{"0", "7", "7", "star", "star", "moon", "moon"}));
}

// "0" is owned from the first start.
TEST_F(TrySkinFixture, OffersOnlyLockedSkinsWhileThereAreAny) {
  UserDataController::UnlockSkin("7");
  EXPECT_EQ(Offered(), (std::set<std::string>{"star", "moon"}));
}

TEST_F(TrySkinFixture, WithEverySkinUnlockedAnySkinIsOffered) {
  for (const char* skin : {"0", "7", "star", "moon"}) UserDataController::UnlockSkin(skin);
  // With nothing left to unlock, the choice falls back to owned skins, "0" included.
  EXPECT_EQ(Offered(), (std::set<std::string>{"0", "7", "star", "moon"}));
}

TEST_F(TrySkinFixture, ViewsShowTheOfferedPair) {
  TrySkin& offer = Offer();
  // The offered name has no suffix, so the views add it back: "star" shows as "star_1" on red and
  // "star_2" on blue.
  EXPECT_EQ(offer.skeletonRed->initialSkinName, offer.trySkinName + "_1");
  EXPECT_EQ(offer.skeletonBlue->initialSkinName, offer.trySkinName + "_2");
}

// The balls' dress itself belongs to their animation, checked with it.
TEST_F(TrySkinFixture, FreeOfferIsTakenAtOnce) {
  TrySkin& offer = Offer(false);
  TouchHolding();
  EXPECT_FALSE(offer.gameObject().activeSelf());
  EXPECT_TRUE(stillHolding());
}

TEST_F(TrySkinFixture, AdOfferWithoutAdStays) {
  TrySkin& offer = Offer(true);
  TouchHolding();
  EXPECT_TRUE(offer.gameObject().activeSelf());
  EXPECT_FALSE(stillHolding());
}

}  // namespace
