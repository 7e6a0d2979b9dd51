/*
 * Drives a cage that opens once both balls stand in it with their keys, and checks its gates,
 * door, lock keys, sounds and captives. The fixture's setup makes the balls, and each test then
 * calls MakeCage itself, so it can choose the skin or prepare the scene first. Keys are collected
 * before a ball is put inside, because the cage key flies from the collected icon. PutBall
 * teleports a ball and runs one frame, so every frame count after it is one short of the time
 * passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level_elements/ElementFixture.h"
#include "level_elements/doors/Cage.h"
#include "platform/data/Json.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/skeleton/SkeletonJson.h"

namespace {

using namespace elements_test;

// The cage's trigger is centred on the origin and spans x -2 to 2 and y -1.5 to 1.5. Both inside
// places lie within it, at the height of a ball resting on the floor, and x -8 is well clear.
constexpr Vec2 kRedInside{-1.0f, -1.0f};
constexpr Vec2 kBlueInside{1.0f, -1.0f};
constexpr Vec2 kOutside{-8.0f, -1.0f};

// The captives' rig: two dressed skins per name, like the skin catalogue's.
constexpr const char* kCaptiveRig = R"({
  "bones": [{"name": "root"}],
  "skins": {"default": {}, "7_1": {}, "7_2": {}, "star_1": {}, "star_2": {}}
})";

// A cage for both balls (4 x 3 trigger) whose door lifts to y 3, with a lock
// for each key and two captives.
struct CageFixture : ElementFixture {
  engine::AudioClip openClip = Clip("open");
  engine::AudioClip keyClip = Clip("key", 10);
  // Owned here, as the captives are given only a pointer to it.
  std::unique_ptr<engine::SkeletonData> captiveRig;
  engine::AudioSource* source = nullptr;
  Cage* cage = nullptr;
  engine::Transform* door = nullptr;
  engine::GameObject* redLockKey = nullptr;
  engine::GameObject* blueLockKey = nullptr;
  Ball red;
  Ball blue;

  void SetUp() override {
    ElementFixture::SetUp();
    std::string error;
    captiveRig = engine::SkeletonJson::Parse(engine::data::Json::parse(kCaptiveRig), "captive.json", "captive", error);
    ASSERT_NE(captiveRig, nullptr) << error;
    red = MakeBall("Red", kOutside);
    blue = MakeBall("Blue", kOutside + Vec2{-3.0f, 0.0f});
  }

  // Everything is wired inside one construction block, so the cage wakes with its fields set, as
  // it would in a loaded level. The skin must be one of the name stems in the captives' rig.
  void MakeCage(const std::string& skin = "7") {
    engine::Scene& s = scene();
    s.BeginConstruction();
    engine::GameObject& go = s.CreateGameObject("Cage");
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetSize({4.0f, 3.0f});
    box.SetTrigger(true);
    // Tagged sets the tag list in its constructor, so the cage has its tags from the moment it is
    // added.
    cage = &go.AddComponent<Tagged<Cage>>(std::vector<std::string>{"Red", "Blue"});
    cage->simpleAudio = &Sounding(go, &source);
    cage->open = &openClip;
    cage->setKey = &keyClip;
    door = &Child(go, "Door").transform();
    cage->gate = door;
    cage->openY = 3.0f;
    // The key is a child of its lock, so local position zero means it sits in the lock. That is
    // how the tests recognise a finished flight.
    redLockKey = &Child(Child(go, "RedLock", {-1.0f, 1.0f, 0.0f}), "Key");
    blueLockKey = &Child(Child(go, "BlueLock", {1.0f, 1.0f, 0.0f}), "Key");
    // Hidden at first, so an active key later shows that the cage itself put it there.
    redLockKey->SetActive(false);
    blueLockKey->SetActive(false);
    cage->redKeyObj = redLockKey;
    cage->blueKeyObj = blueLockKey;
    cage->skeletonRed = &Captive(go, "RedCaptive");
    cage->skeletonBlue = &Captive(go, "BlueCaptive");
    cage->trySkinName = skin;
    s.EndConstruction();
  }
  engine::SkeletonAnimation& Captive(engine::GameObject& cageObject, const char* name) {
    auto& view = Child(cageObject, name).AddComponent<engine::SkeletonAnimation>();
    view.skeletonData = captiveRig.get();
    return view;
  }
  void CollectBoth() {
    keys->CollectKey("Red", {});
    keys->CollectKey("Blue", {});
    Frames(60);  // the interface icons have landed
  }
  // A missing view, skeleton or skin gives an empty name, so a test fails on the comparison
  // instead of crashing.
  static std::string SkinOf(const engine::SkeletonAnimation* view) {
    return view && view->skeleton() && view->skeleton()->skin() ? view->skeleton()->skin()->name : std::string();
  }
};

TEST_F(CageFixture, BothKeyedBallsInsideOpenTheDoorForGood) {
  MakeCage();
  CollectBoth();
  PutBall(red, kRedInside);
  EXPECT_TRUE(level->isRedGateOpen());
  EXPECT_EQ(Playing(*source), &keyClip);
  // Sixty frames are as long as the whole rise takes, so a door wrongly started by one ball would
  // be seen.
  Frames(60);
  EXPECT_FLOAT_EQ(door->localPosition().y, 0.0f) << "one ball is not enough";

  PutBall(blue, kBlueInside);
  EXPECT_TRUE(level->isBlueGateOpen());
  EXPECT_EQ(Playing(*source), &openClip);
  // With the frame PutBall ran, 15 of 60 frames have passed: a quarter of the way to 3 is 0.75.
  Frames(14);
  EXPECT_NEAR(door->localPosition().y, 0.75f, 0.06f) << "linear over a second";

  // Both exits open ends the level half a second later; the door is checked before that.
  PutBall(red, kOutside);
  EXPECT_FALSE(level->isRedGateOpen());
  EXPECT_TRUE(level->isBlueGateOpen());
  EXPECT_FALSE(redLockKey->activeSelf());
  EXPECT_TRUE(blueLockKey->activeSelf());
  const float risen = door->localPosition().y;
  // Ten frames at 3/60 a frame add about 0.5, so a rise above 0.4 means the door kept its pace
  // after the red ball left.
  Frames(10);
  EXPECT_GT(door->localPosition().y, risen + 0.4f) << "the door keeps rising: it never comes down";
}

TEST_F(CageFixture, TheKeyFliesFromTheInterfaceIconIntoItsLockAtNormalSize) {
  MakeCage();
  CollectBoth();
  PutBall(red, kRedInside);
  ASSERT_TRUE(redLockKey->activeSelf());
  // One frame of the flight has run: y is linear, x eases out fast.
  EXPECT_NEAR(redLockKey->transform().position().y, 10.0f, 0.3f) << "starts at the collected key's icon";
  // The icon is at x 20. As x eases out, only a loose bound is checked, while y drops by (10 - 1)
  // / 45 = 0.2 in the first frame.
  EXPECT_GT(redLockKey->transform().position().x, 15.0f);
  // The key starts at about double size and shrinks to normal on the way.
  EXPECT_GT(redLockKey->transform().localScale().x, 1.9f);
  EXPECT_FALSE(blueLockKey->activeSelf());
  Frames(45);
  EXPECT_EQ(redLockKey->transform().localPosition(), Vec3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(redLockKey->transform().localScale(), Vec3::One());
}

// The level's key icons live in the interface, where a position is a screen
// pixel: the cage key starts from the world point that icon shows at.
TEST_F(CageFixture, TheKeyFliesFromWhereTheIconShowsOnScreen) {
  engine::GameObject& eye = scene().CreateGameObject("Main Camera");
  eye.transform().SetPosition(Vec3{0.0f, 0.0f, -10.0f});
  eye.AddComponent<engine::Camera>().orthographicSize = 5.0f;  // 72 pixels a unit on 1280x720
  engine::GameObject& ui = scene().CreateGameObject("Interface");
  auto& canvas = ui.AddComponent<engine::ui::Canvas>();
  canvas.scaleMode = engine::ui::CanvasScaleMode::ConstantPixelSize;
  canvas.PlaceOnScreen();
  engine::GameObject& icon = Child(ui, "RedKeyIcon");
  // Replaces the fixture's icon, which stands in the world, with one on the canvas.
  keys->redKey = &icon;
  MakeCage();
  CollectBoth();
  // Placed once the collected icons have landed and before the ball enters, so this is the
  // position the flight must start from.
  icon.transform().SetPosition(Vec3{58.0f, 112.0f, 0.0f});  // the slot, top left
  PutBall(red, kRedInside);
  ASSERT_TRUE(redLockKey->activeSelf());
  // One frame of the flight has run from (-8.08, 3.44) towards the lock at (-1, 1).
  const Vec3 start{(58.0f - 640.0f) / 72.0f, (360.0f - 112.0f) / 72.0f, 0.0f};
  // The height falls evenly over 45 frames: from 3.44 towards 1 is about 0.054 a frame, so about
  // 3.39 is expected.
  EXPECT_NEAR(redLockKey->transform().position().y, start.y - (start.y - 1.0f) / 45.0f, 0.02f);
  EXPECT_LT(redLockKey->transform().position().x, -6.0f);
  // 44 frames and the one already run make up the full flight of 45.
  Frames(44);
  EXPECT_EQ(redLockKey->transform().localPosition(), Vec3(0.0f, 0.0f, 0.0f));
}

TEST_F(CageFixture, EachKeySoundIsHeardOncePerLevel) {
  MakeCage();
  CollectBoth();
  PutBall(red, kRedInside);
  EXPECT_EQ(Playing(*source), &keyClip);
  // Gives the key sound time to end, so silence after the second entry shows it was not played
  // again.
  Frames(20);
  PutBall(red, kOutside);
  PutBall(red, kRedInside);
  EXPECT_TRUE(level->isRedGateOpen()) << "it still counts as in";
  EXPECT_EQ(Playing(*source), nullptr);
  PutBall(blue, kBlueInside);
  EXPECT_NE(Playing(*source), &keyClip) << "both in: the open sound takes the source";
}

TEST_F(CageFixture, AKeylessBallOpensNothing) {
  MakeCage();
  // Only the blue key is collected, so the blue gate opens as usual and the red ball is the one
  // that lacks a key.
  keys->CollectKey("Blue", {});
  Frames(60);
  PutBall(red, kRedInside);
  PutBall(blue, kBlueInside);
  EXPECT_FALSE(level->isRedGateOpen());
  EXPECT_TRUE(level->isBlueGateOpen());
  EXPECT_FALSE(redLockKey->activeSelf());
  // Longer than the one-second rise, so a door that had started would have moved by now.
  Frames(70);
  EXPECT_FLOAT_EQ(door->localPosition().y, 0.0f);
}

TEST_F(CageFixture, TheCaptivesWearTheTrialSkinAndTheEditorListsSkinNames) {
  MakeCage("star");
  Frames(1);
  EXPECT_EQ(SkinOf(cage->skeletonRed.get()), "star_1");
  EXPECT_EQ(SkinOf(cage->skeletonBlue.get()), "star_2");
  // Each skin is listed without its number, so a pair such as 7_1 and 7_2 gives "7" twice. The
  // rig's default skin is left out.
  EXPECT_EQ(cage->GetAllSkinName(), (std::vector<std::string>{"7", "7", "star", "star"}));

  cage->trySkinName = "7";
  // No frame runs before the check, so the new skin must be applied within this call.
  cage->OnValueChange();
  EXPECT_EQ(SkinOf(cage->skeletonRed.get()), "7_1");
}

}  // namespace
