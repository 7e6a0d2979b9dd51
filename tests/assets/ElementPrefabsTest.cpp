// The level-element prefabs of assets/prefabs, placed the way a level file
// places them, on the balls of the character tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "level_elements/ElementFixture.h"
#include "platform/app/PlatformComponents.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/Instantiate.h"
#include "platform/data/Prefab.h"
#include "level_elements/doors/Cage.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

using elements_test::Ball;
using elements_test::Vec2;
namespace fs = std::filesystem;

// Has to run before a prefab is parsed or bound, since prefabs name their components by registered
// type.
void RegisterEverything() {
  engine::RegisterPlatformComponents();
  RegisterGameComponents();
}

struct PrefabFixture : elements_test::ElementFixture {
  // Keeps every parsed prefab until the test ends, so that it outlives the Place call that built
  // objects from it.
  std::vector<std::unique_ptr<engine::data::Prefab>> levels;

  void SetUp() override {
    RegisterEverything();
    ElementFixture::SetUp();
  }

  // Builds `objects` (a level file's object list, in its notation) from the real prefabs.
  void Place(const char* objects) {
    std::string error;
    // The list becomes the children of one root, so "[...]" reads as {"name": "Level", "children":
    // [...]} and takes the same path as a whole prefab.
    const std::string text = std::string(R"({"name": "Level", "children": )") + objects + "}";
    levels.push_back(engine::data::Prefab::Parse(engine::data::Json::parse(text), "Level", "test level",
                                                 engine.assets(), error));
    // A fatal assertion in a helper leaves the helper only; the test itself goes on with the
    // failure recorded.
    ASSERT_NE(levels.back(), nullptr) << error;
    ASSERT_NE(engine::data::InstantiatePrefab(*levels.back(), scene(), nullptr, engine::Vec3{}, error), nullptr)
        << error;
  }
  engine::GameObject& Find(const char* name) {
    engine::GameObject* go = scene().Find(name);
    EXPECT_NE(go, nullptr) << name;
    return *go;
  }
  // With its movement component off, the ball does not drive itself, and the test decides where it
  // stands through PutBall.
  Ball Still(const char* tag, Vec2 at) {
    Ball b = MakeBall(tag, at);
    b.movement->SetEnabled(false);
    return b;
  }
};

TEST(ElementPrefabs, EveryPrefabInTheFolderBinds) {
  RegisterEverything();
  engine::Engine engine;
  const fs::path folder = fs::path(engine.assets().root()) / "prefabs";
  int checked = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    const std::string name = file.path().stem().string();
    SCOPED_TRACE(name);
    std::string error;
    // A prefab that does not load ends the test, while one that loads but does not bind is
    // recorded and the loop goes on to the next file.
    const engine::data::Prefab* prefab = engine.assets().LoadPrefab(name, error);
    ASSERT_NE(prefab, nullptr) << error;
    EXPECT_TRUE(engine::data::CheckPrefab(*prefab, engine, error)) << error;
    ++checked;
  }
  // Without this count an empty folder would pass, as the loop would have nothing to check.
  EXPECT_GT(checked, 0) << "no prefabs found in " << folder;
}

// One size override shapes the look and the solid alike, whatever the block.
TEST_F(PrefabFixture, TerrainBlockSizesSpriteAndColliderTogether) {
  // The four blocks stand at least 20 units apart, so the point query below can meet the ground
  // alone.
  Place(R"([
    {"prefab": "Ground", "name": "ground", "position": [0, -20], "set": {"TerrainBlock": {"size": [30, 2]}}},
    {"prefab": "Wall", "name": "wall", "position": [40, 0], "set": {"TerrainBlock": {"size": [1.5, 9]}}},
    {"prefab": "Ledge", "name": "ledge", "position": [60, 0], "set": {"TerrainBlock": {"size": [5, 0.6]}}},
    {"prefab": "Spike", "name": "spikes", "position": [80, 0], "set": {"TerrainBlock": {"size": [4, 0.55]}}}
  ])");
  struct Case {
    const char* name;
    Vec2 size;
  };
  for (const Case& c : {Case{"ground", {30, 2}}, Case{"wall", {1.5f, 9}}, Case{"ledge", {5, 0.6f}},
                        Case{"spikes", {4, 0.55f}}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject& go = Find(c.name);
    EXPECT_EQ(go.GetComponent<engine::SpriteRenderer>()->size, c.size);
    EXPECT_EQ(go.GetComponent<engine::BoxCollider2D>()->size(), c.size);
  }
  EXPECT_EQ(Find("ground").layer, engine::PhysicsLayers::kGround) << "balls count it as ground";
  // The ground is centred on (0, -20) and measures 30 x 2, so it spans x -15 to 15 and y -21 to
  // -19. The point lies half a unit inside its top right corner, which a collider left at a
  // smaller size would miss.
  EXPECT_EQ(physics().OverlapPoint({14.5f, -19.5f}), Find("ground").GetComponent<engine::Collider2D>())
      << "the solid reaches the sprite's far end";
}

TEST_F(PrefabFixture, ASawKillsTheBallAndRevivesItAtTheCheckPointTheLevelNamed) {
  // The saw's "#cp" refers to the check point by its "id", not by its "name"; the name is there
  // for Find.
  Place(R"([
    {"prefab": "CheckPoint", "id": "cp", "name": "cp", "position": [-12, -1]},
    {"prefab": "Saw", "position": [0, 3], "set": {"Saw": {"checkPoint": "#cp"}}}
  ])");
  // The ball begins 6 units from the saw, so the first frame runs without a contact and the death
  // comes from the move that follows.
  Ball red = Still("Red", {-6.0f, -1.0f});
  Frames(1);
  PutBall(red, {0.0f, 3.0f});
  ASSERT_TRUE(red.health->IsDie());

  red.controller->Revive({});
  Frames(1);
  // -12 is the check point's own x, far from both the ball's start at -6 and the saw at 0, so
  // neither of those could pass for it.
  EXPECT_EQ(red.position().x, -12.0f);
  engine::Transform* spawnAt = Find("cp").transform().Find("Spawn");
  ASSERT_NE(spawnAt, nullptr);
  engine::GameObject* spawn = &spawnAt->gameObject();
  EXPECT_TRUE(spawn->activeSelf()) << "the spawn effect plays around the revive";
  EXPECT_GT(StepUntil([&] { return !spawn->activeSelf(); }), 0) << "and switches itself off when played";
}

TEST_F(PrefabFixture, ARedKeyIsTakenByTheRedBallOnly) {
  Place(R"([{"prefab": "RedKey", "name": "key", "position": [0, 3]}])");
  Ball red = Still("Red", {-6.0f, -1.0f});
  Ball blue = Still("Blue", {-8.0f, -1.0f});
  Frames(1);
  const engine::Vec3 keyAt = Find("key").transform().Find("Body")->position();

  PutBall(blue, keyAt.xy());
  // Both colours are checked, so a blue touch that credited the key to either ball would show.
  EXPECT_FALSE(keys->IsKeyCollected("Blue"));
  EXPECT_FALSE(keys->IsKeyCollected("Red"));
  // Blue is taken away first, leaving red as the only ball at the key when it is collected.
  PutBall(blue, {-8.0f, -1.0f});

  // The body's position is read again instead of reusing keyAt, so the ball is put where the key
  // is now, even if it has moved since.
  PutBall(red, Find("key").transform().Find("Body")->position().xy());
  EXPECT_TRUE(keys->IsKeyCollected("Red"));
  // Collecting counts at once, but the body stays active for a while, so the test steps on until
  // it is switched off.
  EXPECT_GT(StepUntil([&] { return !Find("key").transform().Find("Body")->gameObject().activeSelf(); }), 0)
      << "the key goes once its effect has played";
}

TEST_F(PrefabFixture, ARedExitOpensForTheKeyedRedBallAndLiftsItsLeaf) {
  Place(R"([{"prefab": "RedExit", "name": "exit", "position": [0, -0.5]}])");
  Ball red = Still("Red", {-6.0f, -1.0f});
  Ball blue = Still("Blue", {-8.0f, -1.0f});
  Frames(1);

  // The wrong ball gets its own key first. The refusal is then about colour, not about a missing
  // key.
  keys->CollectKey("Blue", {});
  PutBall(blue, {0.0f, -1.0f});
  EXPECT_FALSE(level->isRedGateOpen()) << "not for the other colour, keyed or not";
  PutBall(red, {0.0f, -1.0f});
  EXPECT_FALSE(level->isRedGateOpen()) << "not without the key";
  // Red steps out before it receives the key, so the opening is tested on a fresh entry with the
  // key in hand.
  PutBall(red, {-6.0f, -1.0f});

  keys->CollectKey("Red", {});
  PutBall(red, {0.0f, -1.0f});
  EXPECT_TRUE(level->isRedGateOpen());
  engine::Transform& leaf = *Find("exit").transform().Find("Leaf");
  // The gate's state changes at once, while the leaf needs time to travel; 70 frames are a little
  // over a second at 60 a second.
  Frames(70);
  EXPECT_GT(leaf.localPosition().y, 1.5f) << "the arch has lifted";
  PutBall(red, {-6.0f, -1.0f});
  EXPECT_FALSE(level->isRedGateOpen()) << "leaving closes it";
}

// The two-leaf exit: both leaves meet in the middle while shut, part into the
// wall's pockets for the keyed ball and come back together when it leaves.
TEST_F(PrefabFixture, ABlueSlidingExitPartsItsLeavesForTheKeyedBlueBallOnly) {
  Place(R"([{"prefab": "BlueSlidingExit", "name": "exit", "position": [0, -0.5]}])");
  Ball red = Still("Red", {-6.0f, -1.0f});
  Ball blue = Still("Blue", {-8.0f, -1.0f});
  Frames(1);
  engine::Transform& left = *Find("exit").transform().Find("Left");
  engine::Transform& right = *Find("exit").transform().Find("Right");
  // The distance between the leaves' centres. Leaves 0.52 wide that meet in the middle have
  // centres at -0.26 and 0.26, hence 0.52 when shut.
  auto gap = [&] { return right.localPosition().x - left.localPosition().x; };
  EXPECT_FLOAT_EQ(gap(), 0.52f) << "shut: two leaves of 0.52 fill the doorway";

  keys->CollectKey("Red", {});
  // Both balls stand in the doorway together, red with a key of the wrong colour and blue with
  // none, so a door that combined one ball's key with the other's colour would open here.
  PutBall(red, {0.0f, -1.0f});
  PutBall(blue, {0.0f, -1.0f});
  Frames(70);
  EXPECT_FALSE(level->isBlueGateOpen()) << "neither the other colour nor the keyless ball opens it";
  EXPECT_FLOAT_EQ(gap(), 0.52f);
  PutBall(red, {-6.0f, -1.0f});
  PutBall(blue, {-8.0f, -1.0f});

  keys->CollectKey("Blue", {});
  PutBall(blue, {0.0f, -1.0f});
  EXPECT_TRUE(level->isBlueGateOpen());
  Frames(70);
  // From -0.26 to -0.78 a leaf moves 0.52, its whole width. With both leaves away the doorway is
  // clear from -0.52 to 0.52.
  EXPECT_FLOAT_EQ(left.localPosition().x, -0.78f);
  EXPECT_FLOAT_EQ(right.localPosition().x, 0.78f) << "each leaf is in its pocket, behind the wall";
  PutBall(blue, {-8.0f, -1.0f});
  EXPECT_FALSE(level->isBlueGateOpen()) << "leaving closes it";
  // The gate reports shut as soon as the ball leaves; the leaves get the same 70 frames to come
  // back together.
  Frames(70);
  EXPECT_FLOAT_EQ(gap(), 0.52f);
}

// The factory pieces are the forest ones with other art: an instance's own
// size still reaches sprite and collider, and the steel exit still opens only
// for its keyed ball.
TEST_F(PrefabFixture, FactoryPiecesKeepTheirForestBehaviourUnderSteelArt) {
  Place(R"([
    {"prefab": "FactoryGround", "name": "ground", "position": [0, -20], "set": {"TerrainBlock": {"size": [30, 2]}}},
    {"prefab": "FactoryWall", "name": "wall", "position": [40, 0], "set": {"TerrainBlock": {"size": [1.5, 9]}}},
    {"prefab": "FactoryLedge", "name": "ledge", "position": [60, 0], "set": {"TerrainBlock": {"size": [5, 0.6]}}},
    {"prefab": "FactoryRedExit", "name": "exit", "position": [0, -0.5]}
  ])");
  struct Case {
    const char* name;
    const char* sprite;
    Vec2 size;
  };
  // The ledge's picture is named "platform", so the expected sprite is listed beside each object
  // instead of being built from its name.
  for (const Case& c : {Case{"ground", "factory/ground", {30, 2}}, Case{"wall", "factory/wall", {1.5f, 9}},
                        Case{"ledge", "factory/platform", {5, 0.6f}}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject& go = Find(c.name);
    EXPECT_EQ(go.GetComponent<engine::SpriteRenderer>()->sprite.name(), c.sprite);
    EXPECT_EQ(go.GetComponent<engine::SpriteRenderer>()->size, c.size);
    EXPECT_EQ(go.GetComponent<engine::BoxCollider2D>()->size(), c.size);
    EXPECT_EQ(go.layer, engine::PhysicsLayers::kGround);
  }
  engine::Transform& exit = Find("exit").transform();
  // Both leaves share one picture, and the frame has its own.
  for (const char* part : {"Left", "Right"})
    EXPECT_EQ(exit.Find(part)->gameObject().GetComponent<engine::SpriteRenderer>()->sprite.name(), "factory/slide_leaf_red");
  EXPECT_EQ(exit.Find("Frame")->gameObject().GetComponent<engine::SpriteRenderer>()->sprite.name(),
            "factory/slide_frame_red");

  Ball red = Still("Red", {-6.0f, -1.0f});
  Frames(1);
  PutBall(red, {0.0f, -1.0f});
  Frames(2);
  EXPECT_FALSE(level->isRedGateOpen()) << "no key, no entry";
  // As with the forest exit, the ball leaves and comes back, so that it enters holding the key.
  PutBall(red, {-6.0f, -1.0f});
  keys->CollectKey("Red", {});
  PutBall(red, {0.0f, -1.0f});
  EXPECT_TRUE(level->isRedGateOpen());
  Frames(70);
  EXPECT_FLOAT_EQ(exit.Find("Right")->localPosition().x, 0.78f) << "the leaves slide into the bulkhead's sides";
}

// Level 3's cage, seen close up (100 pixels a unit): two captives behind the
// bars, and the keys of both colours in their locks without covering them or
// the balls that stand inside.
TEST_F(PrefabFixture, TheCageShowsBothCaptivesAndHangsItsKeysClearOfThem) {
  // The camera and the pixel rows below are measured from this point, 0.8 above the floor.
  const Vec2 centre{0.0f, elements_test::kFloor + 0.8f};
  Place(R"([{"prefab": "Cage", "name": "cage", "position": [0, -0.7]}])");
  engine::GameObject& eye = scene().CreateGameObject("Camera");
  eye.transform().SetPosition(engine::Vec3{centre.x, centre.y, -10.0f});
  // An orthographic size of 1 is half the view's height, so 2 units fill the 200 pixels of the
  // screenshot: 100 pixels a unit.
  eye.AddComponent<engine::Camera>().orthographicSize = 1.0f;
  Frames(1);

  const Cage* cage = Find("cage").GetComponent<Cage>();
  ASSERT_NE(cage, nullptr);
  ASSERT_TRUE(cage->skeletonRed && cage->skeletonBlue) << "both captives are bound";
  // A view without a skeleton or a skin gives an empty name, so the comparison fails with a
  // message instead of reading through null.
  auto skin = [](const engine::SkeletonAnimation& view) {
    return view.skeleton() && view.skeleton()->skin() ? view.skeleton()->skin()->name : std::string();
  };
  EXPECT_EQ(skin(*cage->skeletonRed), cage->trySkinName + "_1");
  EXPECT_EQ(skin(*cage->skeletonBlue), cage->trySkinName + "_2");

  // A failed screenshot is reported and replaced by an image of the same size, so the pixel loops
  // below stay within range.
  auto shot = [&] {
    std::string error;
    std::optional<engine::Image> image = engine::Screenshot(engine, 200, 200, error);
    EXPECT_TRUE(image) << error;
    return image ? *image : engine::Image(200, 200);
  };
  // Pixels of a ball's main colour in one half of the picture.
  auto count = [](const engine::Image& image, engine::Rgba colour, int fromX, int toX) {
    // Each channel may be off by up to 29 either way, which lets light shading through: a red of
    // 232 accepts 203 and above.
    auto near = [](int a, int b) { return a - b < 30 && b - a < 30; };
    int n = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = fromX; x < toX; ++x) {
        const engine::Rgba p = image.At(x, y);
        n += near(p.r, colour.r) && near(p.g, colour.g) && near(p.b, colour.b);
      }
    return n;
  };
  const engine::Image empty = shot();
  // Columns 0 to 99 are the left half and 100 to 199 the right, so captives in swapped places
  // would fail both counts.
  EXPECT_GT(count(empty, {232, 69, 60, 255}, 0, 100), 200) << "the red captive, on the left";
  EXPECT_GT(count(empty, {47, 125, 225, 255}, 100, 200), 200) << "the blue captive, on the right";

  // As after both keys have flown in: everything under the top bar looks the same.
  for (const char* lock : {"RedLock/Key", "BlueLock/Key"}) Find("cage").transform().Find(lock)->gameObject().SetActive(true);
  // One frame runs after the keys are switched on, and then the second picture is taken from the
  // same camera.
  Frames(1);
  const engine::Image keyed = shot();
  // Counts pixels that are not exactly equal in the two pictures. There is no tolerance, so even a
  // faint edge of a key counts.
  auto changed = [&](int fromY, int toY) {
    int n = 0;
    for (int y = fromY; y < toY; ++y)
      for (int x = 0; x < 200; ++x) n += !(keyed.At(x, y) == empty.At(x, y));
    return n;
  };
  // Row 0 is the top, 1 unit above the centre. Row 40 is 0.4 lower, at 1.0 - 0.4 = 0.6, which
  // divides the bar from the space that must stay clear.
  EXPECT_GT(changed(0, 40), 100) << "the keys show on the top bar";
  EXPECT_EQ(changed(40, 200), 0) << "from 0.6 units above the cage's middle down, no key covers anything";
}

}  // namespace

