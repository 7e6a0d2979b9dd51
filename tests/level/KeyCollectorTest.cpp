/*
 * Checks that KeyCollector notes the red and blue keys by exact tag, shows the icon, calls the
 * hook and flies the icon from the pickup into its slot. The first fixture uses plain objects in
 * world space for the bookkeeping and the shape of the flight. The second adds a camera and a
 * canvas, where the pickup's world point must first become a screen point. Both step one frame
 * after placing the collector, before a key is collected.
 */
#include "level/KeyCollector.h"
#include "level/LevelFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace level_test {
namespace {

// The level's interface holds a slot per key; each key icon sits at its slot's origin.
struct KeyCollectorTest : LevelFixture {
  KeyCollector* keys = nullptr;
  engine::GameObject* redKey = nullptr;
  engine::GameObject* blueKey = nullptr;
  int redHooks = 0, blueHooks = 0;

  void SetUp() override {
    engine::GameObject& panel = Object("Keys");
    // Away from the origin, so that mixing up local and world positions shows.
    panel.transform().SetPosition({-8.0f, 4.0f});
    redKey = &Object("RedKey", &Object("RedSlot", &panel));
    blueKey = &Object("BlueKey", &Object("BlueSlot", &panel));
    blueKey->transform().parent()->SetLocalPosition({1.0f, 0.0f});
    // Both icons are assigned inside the bracket, so they are in place when construction ends.
    scene().BeginConstruction();
    keys = &Place<KeyCollector>("KeyCollector");
    keys->redKey = redKey;
    keys->blueKey = blueKey;
    scene().EndConstruction();
    keys->collectRed = [this] { ++redHooks; };
    keys->collectBlue = [this] { ++blueHooks; };
    Frames(1);
  }
  bool Collected(const char* tag) const { return keys->IsKeyCollected(tag); }
};

TEST_F(KeyCollectorTest, KeysStartHiddenAndUncollected) {
  EXPECT_FALSE(redKey->activeSelf());
  EXPECT_FALSE(blueKey->activeSelf());
  EXPECT_FALSE(Collected("Red"));
  EXPECT_FALSE(Collected("Blue"));
  EXPECT_EQ(KeyCollector::Instance(), keys);
}

TEST_F(KeyCollectorTest, EachTagCollectsOnlyItsOwnKey) {
  // The rows run in order on one collector, so the expected values add up: the Blue row still has
  // red collected and its two hook calls.
  struct {
    const char* tag;
    bool red, blue;
    int redHooks, blueHooks;
  } const cases[] = {
      {"Magnet", false, false, 0, 0},  // not a ball: nothing changes
      {"red", false, false, 0, 0},     // tags are exact
      {"Red", true, false, 1, 0},
      {"Red", true, false, 2, 0},      // a second pickup calls the hook again
      {"Blue", true, true, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    keys->CollectKey(c.tag, {3.0f, 1.0f, 0.0f});
    EXPECT_EQ(Collected("Red"), c.red);
    EXPECT_EQ(Collected("Blue"), c.blue);
    // A tag that is no ball's must not be reported as collected, even just after it was passed in.
    EXPECT_FALSE(Collected(c.tag) && std::string(c.tag) != "Red" && std::string(c.tag) != "Blue");
    EXPECT_EQ(redHooks, c.redHooks);
    EXPECT_EQ(blueHooks, c.blueHooks);
    EXPECT_EQ(redKey->activeSelf(), c.red);
    EXPECT_EQ(blueKey->activeSelf(), c.blue);
  }
}

TEST_F(KeyCollectorTest, TheIconFliesFromThePickupIntoItsSlot) {
  const Vec3 pickup{3.0f, 1.0f, 0.0f};
  keys->CollectKey("Blue", pickup);
  EXPECT_EQ(blueKey->transform().position(), pickup) << "starts where the key was picked up";
  Frames(22);  // a half of the flight
  // The slot is at (-7, 4) in the world, so the pickup at (3, 1) is (10, -3) in its terms.
  // Halfway, y is near -1.5, while x has gone from 10 to below 0.
  const Vec3 mid = blueKey->transform().localPosition();
  EXPECT_NEAR(mid.y, -3.0f / 2.0f, 0.05f) << "linear on y";
  EXPECT_LT(mid.x, 0.0f) << "out-back on x has passed its slot by then";
  // 46 frames in all, one more than the flight's 45. The icon must then lie exactly on its origin,
  // with no tween left on it.
  Frames(24);
  EXPECT_EQ(blueKey->transform().localPosition(), Vec3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(engine.tweens().TweensOf(blueKey->transform()), 0);
}

TEST_F(KeyCollectorTest, CollectedKeysStayCollectedWhileTheLevelRuns) {
  keys->CollectKey("Red", {});
  Frames(600);
  EXPECT_TRUE(Collected("Red"));
}

// The level's real layout: the key slot in the interface's top-left corner
// (a 1280x720 canvas at one unit a pixel), the camera at (12, 3) showing 10
// units of height, 72 pixels a unit.
struct KeyIconOnScreen : LevelFixture {
  KeyCollector* keys = nullptr;
  engine::GameObject* blueKey = nullptr;

  void SetUp() override {
    engine::GameObject& eye = Object("Main Camera");
    eye.transform().SetPosition(Vec3{12.0f, 3.0f, -10.0f});
    eye.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    engine::GameObject& ui = Object("Interface");
    auto& canvas = ui.AddComponent<engine::ui::Canvas>();
    canvas.referenceResolution = {1280.0f, 720.0f};
    // Scales by height alone, which gives one unit a pixel at 720 pixels.
    canvas.matchWidthOrHeight = 1.0f;
    engine::GameObject& slot = Object("BlueKeySlot", &ui);
    auto& rect = slot.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    // Measured from the top-left corner with y upward. Positions on the canvas count y downward,
    // so the slot is found at (130, 112).
    rect.SetAnchoredPosition({130.0f, -112.0f});
    blueKey = &Object("Key", &slot);
    blueKey->AddComponent<engine::ui::RectTransform>().SetSizeDelta({48.0f, 48.0f});
    keys = &Place<KeyCollector>("KeyCollector");
    // The red key stays unset; the collector has to work with one icon.
    keys->blueKey = blueKey;
    Frames(1);
  }
};

TEST_F(KeyIconOnScreen, TheIconStartsAtThePickupsScreenPointAndLandsInItsSlot) {
  keys->CollectKey("Blue", {15.0f, 1.0f, 0.0f});  // 3 right of and 2 below the camera
  // Read before any frame is stepped, so the icon must be moved to its start within CollectKey
  // itself.
  const Vec3 first = blueKey->transform().position();
  EXPECT_NEAR(first.x, 640.0f + 3.0f * 72.0f, 0.01f);
  // The start is (856, 504): a pickup below the camera gets the larger y because screen y grows
  // downward.
  EXPECT_NEAR(first.y, 360.0f + 2.0f * 72.0f, 0.01f);
  Frames(1);  // its first frame on screen: one step of the flight
  const Vec3 shown = blueKey->transform().position();
  // One step is 392 / 45, about 8.7, so y should be near 495.3; a tolerance of 0.5 tells that from
  // an icon still at 504.
  EXPECT_NEAR(shown.y, 504.0f - (504.0f - 112.0f) / 45.0f, 0.5f) << "y is linear over 45 frames";
  EXPECT_GT(shown.x, 700.0f) << "still by the pickup, far from the slot's 130";
  // With the frame above this makes 45, the whole flight.
  Frames(44);
  EXPECT_NEAR(blueKey->transform().position().x, 130.0f, 1e-3f);
  EXPECT_NEAR(blueKey->transform().position().y, 112.0f, 1e-3f);
}

}  // namespace
}  // namespace level_test

