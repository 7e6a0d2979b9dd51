/*
 * Plays coin gains and spends frame by frame and compares three things: the saved record, the
 * reported events and the number on the label. The record changes at once, while the label follows
 * later: a gain with a source first flies coins for 1.5 s, then counts for 0.5 s, and other
 * changes count straight away. The frame numbers in the tests rest on 60 steps a second, so a
 * flight takes 90 frames and a count 30.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "player/CoinController.h"
#include "player/CountersFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

using engine::Vec3;

struct CoinControllerTest : CountersFixture {
  CoinController* coins = nullptr;
  engine::ui::Text* text = nullptr;
  engine::GameObject* container = nullptr;
  engine::GameObject* source = nullptr;
  const Vec3 from{200.0f, 600.0f, 0.0f};
  const Vec3 to{900.0f, 40.0f, 0.0f};

  void SetUp() override {
    CountersFixture::SetUp();
    container = &Object("Coins");
    source = &Object("Button");
    source->transform().SetPosition(from);
    engine::GameObject& target = Object("CoinIcon");
    target.transform().SetPosition(to);
    engine::GameObject& coinTemplate = Object("Coin");
    coinTemplate.AddComponent<engine::ui::Image>();
    coinTemplate.SetActive(false);

    coins = &Object("CoinController").AddComponent<CoinController>();
    text = &Label("CoinText");
    coins->coinText = text;
    coins->coinContainer = &container->transform();
    coins->coinTarget = &target.transform();
    coins->coinPrefab = &coinTemplate;
  }
  // Lists the container's children, leaving out those already marked for destruction, which can
  // still be attached. The pointers are good only while the coins live, so take a new list after
  // stepping past a landing.
  std::vector<engine::GameObject*> Flying() const {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < container->transform().childCount(); ++i) {
      engine::GameObject& go = container->transform().GetChild(i)->gameObject();
      if (!go.IsDestroying()) out.push_back(&go);
    }
    return out;
  }
  // std::stoll stops at the first character that is not part of the number and throws if there is
  // none, so the label must hold plain digits: "1,012" would read as 1.
  int64_t Shown() const { return std::stoll(text->text); }
};

TEST_F(CoinControllerTest, TheGainDecidesHowManyCoinsFly) {
  // The pairs 99/100 and 999/1000 sit on either side of each step in the coin count; 250000 shows
  // that it stays at 30 for a far larger gain.
  const struct {
    int64_t value;
    size_t coins;
  } cases[] = {{1, 8}, {99, 8}, {100, 20}, {999, 20}, {1000, 30}, {250000, 30}};
  for (const auto& c : cases) {
    coins->IncreaseCoin(&source->transform(), c.value);
    EXPECT_EQ(Flying().size(), c.coins) << "gain of " << c.value;
    // The 90 frames of flight and five to spare. The label is still counting when the next case
    // starts, which does not matter because only coins are checked.
    Frames(95);
    EXPECT_TRUE(Flying().empty()) << "gain of " << c.value << ": gone once landed";
  }
}

TEST_F(CoinControllerTest, CoinsFlyFromAroundTheSourceAndFadeOntoTheCounter) {
  coins->IncreaseCoin(&source->transform(), 100);
  const std::vector<engine::GameObject*> flying = Flying();
  ASSERT_EQ(flying.size(), 20u);
  bool spread = false;
  for (engine::GameObject* coin : flying) {
    const Vec3 at = coin->transform().position();
    EXPECT_LE(std::abs(at.x - from.x), 1.0f);
    EXPECT_LE(std::abs(at.y - from.y), 1.0f);
    spread = spread || at.x != from.x || at.y != from.y;
    EXPECT_TRUE(coin->activeSelf()) << "copies of a switched-off template are switched on";
  }
  EXPECT_TRUE(spread) << "each coin takes its own offset";

  Frames(45);  // half-way: x eases in-back (still short of half), y in-quad (a quarter)
  const Vec3 mid = flying[0]->transform().position();
  EXPECT_LT(mid.x - from.x, 0.5f * (to.x - from.x));
  // In-quad at half time is 0.5 * 0.5 = 0.25, so y is near 600 - 0.25 * 560 = 460. The tolerance
  // of 0.03 is about 17 units, enough to absorb the coin's starting offset of up to one unit.
  EXPECT_NEAR((mid.y - from.y) / (to.y - from.y), 0.25f, 0.03f);
  EXPECT_NEAR(flying[0]->GetComponent<engine::ui::Image>()->color.a, 0.5f, 0.03f);

  Frames(44);  // a frame before the end of the flight
  const Vec3 last = flying[0]->transform().position();
  EXPECT_NEAR(last.x, to.x, 0.1f * (to.x - from.x));
  EXPECT_NEAR(last.y, to.y, 0.1f * (from.y - to.y));
  EXPECT_GT(flying[0]->GetComponent<engine::ui::Image>()->color.a, 0.0f);
  Frames(1);
  EXPECT_TRUE(Flying().empty()) << "gone on the frame 1.5 s end";
}

// The counter in the interface (one canvas unit a pixel, no camera: 72 pixels
// a world unit); the coins fly from a button beside it or from a pickup in the level.
TEST_F(CoinControllerTest, CoinsSpreadAWorldUnitAroundTheSourceOnScreenAndLandOnTheCounter) {
  engine::GameObject& ui = Object("Interface");
  auto& canvas = ui.AddComponent<engine::ui::Canvas>();
  canvas.scaleMode = engine::ui::CanvasScaleMode::ConstantPixelSize;
  canvas.PlaceOnScreen();
  container->transform().SetParent(&ui.transform(), false);
  coins->coinTarget->SetParent(&ui.transform(), false);
  // Set after the change of parent, so that the target stands at this position whatever the move
  // did to it.
  coins->coinTarget->SetPosition(to);
  engine::GameObject& button = Object("Button", &ui);
  button.transform().SetPosition(from);
  engine::GameObject& pickup = Object("Pickup");
  pickup.transform().SetPosition(Vec3{3.0f, -2.0f, 0.0f});

  struct Case {
    const char* name;
    engine::Transform* source;
    Vec3 onScreen;
  };
  // World y points up and screen y down, so the pickup at (3, -2) appears at 640 + 216 = 856 and
  // 360 + 144 = 504, below the middle of the screen.
  for (const Case& c : {Case{"button", &button.transform(), from},
                        Case{"pickup", &pickup.transform(), {640.0f + 3.0f * 72.0f, 360.0f + 2.0f * 72.0f, 0.0f}}}) {
    SCOPED_TRACE(c.name);
    coins->IncreaseCoin(c.source, 100);
    float furthest = 0.0f;
    for (engine::GameObject* coin : Flying()) {
      const Vec3 at = coin->transform().position();
      EXPECT_LE(std::abs(at.x - c.onScreen.x), 72.0f + 1e-3f);
      EXPECT_LE(std::abs(at.y - c.onScreen.y), 72.0f + 1e-3f);
      furthest = std::max({furthest, std::abs(at.x - c.onScreen.x), std::abs(at.y - c.onScreen.y)});
    }
    EXPECT_GT(furthest, 20.0f) << "a world unit's spread, not a pixel's";
    Frames(89);
    for (engine::GameObject* coin : Flying()) {
      EXPECT_NEAR(coin->transform().position().x, to.x, 0.1f * (to.x - 200.0f));
      EXPECT_NEAR(coin->transform().position().y, to.y, 0.1f * (600.0f - to.y));
    }
    // One frame ends the flight and 30 finish the count, so the next case starts with no animation
    // left over.
    Frames(40);
    EXPECT_TRUE(Flying().empty());
  }
}

TEST_F(CoinControllerTest, AGainIsSavedAtOnceAndCountedOnlyAfterTheFlight) {
  coins->UpdateCoin();
  int calls = 0;
  coins->IncreaseCoin(&source->transform(), 1012, [&calls] { ++calls; });
  EXPECT_EQ(Saved().coin, 1012) << "saved before any coin lands";
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"CoinBalance Value=1012", "CoinEarned Value=1012"}));

  Frames(88);
  EXPECT_EQ(Shown(), 0) << "the counter waits for the coins";
  // Flight and count take 90 + 30 = 120 frames, of which 88 have passed, so about 32 remain; the
  // bounds allow two frames either way.
  const int counted = StepUntil([&] { return Shown() == 1012; });
  EXPECT_GE(counted, 30);  // 1.5 s of flight, then 0.5 s of count
  EXPECT_LE(counted, 34);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(coins->currentCoin(), 1012);
}

TEST_F(CoinControllerTest, WithoutSourceNoCoinFlyAndTheCountRunsHalfASecondLinearly) {
  int calls = 0;
  coins->IncreaseCoin(nullptr, 500, [&calls] { ++calls; });
  EXPECT_TRUE(Flying().empty());
  // Frame 16 of 30 gives about 500 * 16 / 30 = 267, inside the tolerance around 250.
  Frames(16);
  EXPECT_NEAR(static_cast<double>(Shown()), 250.0, 20.0) << "linear: half-way at a quarter second";
  EXPECT_EQ(calls, 0);
  const int done = StepUntil([&] { return calls == 1; });
  EXPECT_GE(done, 13);
  EXPECT_LE(done, 16);
  EXPECT_EQ(Shown(), 500);
}

TEST_F(CoinControllerTest, LeavingTheSceneMidFlightKeepsTheCoins) {
  bool called = false;
  coins->IncreaseCoin(&source->transform(), 300, [&called] { called = true; });
  Frames(30);
  engine.scenes().RegisterScene("Empty", [](engine::Scene&, std::string&) { return true; });
  engine.scenes().LoadSceneNow("Empty");
  // With the 30 frames before the load this passes the 120 that flight and count need, so a
  // surviving animation would have called back by now. The checks below use the saved record, not
  // the old scene's objects.
  Frames(120);
  EXPECT_FALSE(called) << "the animation died with its scene";
  EXPECT_EQ(Saved().coin, 300);
  EXPECT_EQ(UserDataController::GetCurrentCoin(), 300);
}

// A hostile save can hold coins near the top of the range: the counter stops
// there, as the record does, and never shows a wrapped-around number.
TEST_F(CoinControllerTest, CountingNearTheEndsOfTheRangeStopsAtThem) {
  constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
  // In the first case only 10 of the 1000 coins fit below the top. The largest loss is -kTop
  // rather than the type's minimum, because the minimum cannot be negated for DecreaseCoin.
  const struct {
    int64_t start, change, end;
  } cases[] = {{kTop - 10, 1000, kTop}, {kTop, kTop, kTop}, {500, -800, 0}, {0, -kTop, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.change);
    // The record carries over from the previous case, so it is moved by the difference; both
    // values lie in 0..kTop, so the subtraction cannot overflow. The label is then brought level
    // with it.
    UserDataController::UpdateCoin(c.start - UserDataController::GetCurrentCoin());
    coins->UpdateCoin();
    bool done = false;
    if (c.change >= 0)
      coins->IncreaseCoin(nullptr, c.change, [&done] { done = true; });
    else
      coins->DecreaseCoin(-c.change);
    const int64_t least = std::min(c.start, c.end), most = std::max(c.start, c.end);
    for (int frame = 0; frame < 40; ++frame) {
      Frames(1);
      // Checked on each frame, because a wrong number in mid-count could be gone by the end.
      ASSERT_GE(Shown(), least) << "frame " << frame;
      ASSERT_LE(Shown(), most) << "frame " << frame;
    }
    EXPECT_EQ(Shown(), c.end);
    EXPECT_EQ(Saved().coin, c.end);
    EXPECT_EQ(done, c.change >= 0);
  }
}

TEST_F(CoinControllerTest, SpendingSavesAtOnceReportsTheNegatedAmountAndCountsDown) {
  // This changes the record alone, without an event; the controller's own UpdateCoin then copies
  // the balance to the label.
  UserDataController::UpdateCoin(800);
  coins->UpdateCoin();
  EXPECT_EQ(text->text, "800");
  coins->DecreaseCoin(300);
  EXPECT_EQ(Saved().coin, 500);
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"CoinBalance Value=-300", "CoinUsed Value=-300"}));
  Frames(16);
  EXPECT_NEAR(static_cast<double>(Shown()), 650.0, 15.0);
  Frames(16);
  EXPECT_EQ(Shown(), 500);
}

TEST_F(CoinControllerTest, OverlappingGainsEachCountFromTheDisplayTheyFound) {
  coins->IncreaseCoin(nullptr, 100);
  // The label still shows 0 here, so the two counts aim at 100 and 40, not 100 and 140. They run
  // for the same time and the later one writes last, leaving 40 on the label until UpdateCoin
  // shows the record's 140.
  coins->IncreaseCoin(nullptr, 40);
  Frames(35);
  EXPECT_EQ(UserDataController::GetCurrentCoin(), 140);
  EXPECT_EQ(Shown(), 40) << "the last to finish leaves its own target";
  coins->UpdateCoin();
  EXPECT_EQ(Shown(), 140);
}

}  // namespace
