/*
 * Checks physics worlds end to end: each engine's world and its teardown, oversized shapes, layer
 * collisions, layer names and the creation of components from type names. The lifetime tests build
 * their own engines, while the World tests use the shared scene fixture. Those place bodies, step
 * the simulation, then read positions, ray casts or the text entries a ContactLog gathered. A
 * setting or layer changed between steps has to show in the steps that follow.
 */
#include <memory>

#include "PhysicsTestScene.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/data/ComponentRegistry.h"

namespace physics_test {
namespace {

using World = PhysicsScene;

TEST(PhysicsWorldLifetime, EachEngineHasItsOwnWorld) {
  Engine a, b;
  PhysicsWorld& worldA = Physics(a);
  EXPECT_EQ(&Physics(a), &worldA) << "found again, not created twice";
  EXPECT_NE(&Physics(b), &worldA);
  GameObject& wall = a.scenes().activeScene().CreateGameObject("wall");
  wall.transform().SetPosition(Vec3(3.0f, 0.0f));
  wall.AddComponent<BoxCollider2D>();
  EXPECT_TRUE(Physics(a).Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));
  EXPECT_FALSE(Physics(b).Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));
  Physics(b).SetGravity({0.0f, -1.0f});
  EXPECT_EQ(Physics(a).gravity(), (Vec2{0.0f, -9.81f}));
}

TEST(PhysicsWorldLifetime, AnEngineTornDownMidContactLeavesNothingBehind) {
  // Counted before the engine exists and again after the inner block has destroyed it, so one
  // object left over makes the two numbers differ.
  const size_t liveBefore = ObjectTable::LiveCount();
  {
    auto engine = std::make_unique<Engine>();
    Scene& scene = engine->scenes().activeScene();
    GameObject& ground = scene.CreateGameObject("ground");
    ground.AddComponent<BoxCollider2D>().SetSize({10.0f, 1.0f});
    ground.AddComponent<ContactLog>();
    GameObject& ball = scene.CreateGameObject("ball");
    ball.transform().SetPosition(Vec3(0.0f, 1.0f));
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>();
    ball.AddComponent<ContactLog>();
    engine->StepFrames(30);
    // An assertion, because the teardown below only tests the mid-contact case if the ball is
    // touching the ground at this moment.
    ASSERT_EQ(Physics(*engine).contactCount(), 1u);
  }
  EXPECT_EQ(ObjectTable::LiveCount(), liveBefore);
}

// Each file number is bounded, yet scales multiply: nested scales of a million
// soon make a box whose area and inertia overflow, and at the seventh level a
// position past float range. Such shapes are left out and such a body starts
// at the origin instead of aborting in Box2D, and the rest of the world goes on.
TEST_F(World, ShapesAndBodiesPastFloatRangeAreLeftOutAndTheWorldGoesOn) {
  Ground();
  GameObject& ball = Ball("ball", {0.0f, 3.0f});
  Transform* parent = nullptr;
  for (int depth = 0; depth < 7; ++depth) {
    GameObject& level = scene().CreateGameObject("scaled", parent);
    // Scales multiply down the chain, so level n is scaled by 1e6 to the power n, and its x is
    // about as large. Level six is at 1e36, which a float holds; level seven would be at 1e42,
    // past the limit of about 3.4e38. Area fails sooner: at level four the box is 1e24 wide and
    // its area would be 1e48.
    level.transform().SetLocalScale(Vec3(1e6f, 1e6f, 1.0f));
    level.transform().SetLocalPosition(Vec3(1e6f, 0.0f));
    parent = &level.transform();
    GameObject& boxed = scene().CreateGameObject("huge", parent);
    boxed.AddComponent<Rigidbody2D>();
    boxed.AddComponent<BoxCollider2D>().SetSize({1.0f, 1.0f});
    boxed.AddComponent<CircleCollider2D>().SetRadius(1.0f);
  }
  Steps(60);
  EXPECT_NEAR(Pos(ball).y, 0.5f, 0.05f) << "the ball still lands on the ground";
}

TEST_F(World, TheCollisionMatrixKeepsLayersApart) {
  const int ball = PhysicsLayers::NameToLayer("Ball");
  const int prop = PhysicsLayers::NameToLayer("Prop");
  ASSERT_EQ(PhysicsLayers::NameToLayer("Ground"), PhysicsLayers::kGround);
  ASSERT_EQ(PhysicsLayers::kGround, 6);
  physics().SetLayerCollision(ball, prop, false);
  EXPECT_FALSE(physics().GetLayerCollision(prop, ball)) << "the matrix is symmetric";
  EXPECT_TRUE(physics().GetLayerCollision(ball, PhysicsLayers::kGround));

  ContactLog& groundLog = Log(Ground());
  GameObject& crateOnProp = Box("crate", {5.0f, 0.5f}, {1.0f, 1.0f}, false, prop);
  GameObject& red = scene().CreateGameObject("red");
  // Red has its layer before its body and collider are added, the other ball only afterwards, so
  // both orders are tried against the matrix.
  red.layer = ball;
  red.transform().SetPosition(Vec3(0.0f, 0.5f));
  red.AddComponent<Rigidbody2D>();
  red.AddComponent<CircleCollider2D>();
  GameObject& other = Ball("other", {5.0f, 1.5f});
  other.layer = ball;  // changed after it entered the world
  Steps(60);
  EXPECT_EQ(groundLog.Count("CollisionEnter:red"), 1);
  // The crate is 1 high around y = 0.5, so its top is at 1, and the ball started at 1.5. A centre
  // below 1 means the crate did not hold it.
  EXPECT_LT(Pos(other).y, 1.0f) << "passes through the crate on the Prop layer";
  EXPECT_TRUE(physics().Raycast({5.0f, 5.0f}, {0.0f, -1.0f}, 10.0f, PhysicsLayers::MaskOf(prop)))
      << "casts see every layer on their mask whatever the matrix";

  // The ground moves to the Prop layer at run time: the red ball drops through it.
  Collider2D& groundCollider = *scene().Find("ground")->GetComponent<Collider2D>();
  // The ball already rests on the ground, so the change has to end a standing contact, which logs
  // the exit, and not merely prevent new ones.
  groundCollider.gameObject().layer = prop;
  Steps(60);
  EXPECT_EQ(groundLog.Count("CollisionExit:red"), 1);
  EXPECT_LT(Pos(red).y, -1.0f);
  (void)crateOnProp;
}

TEST(PhysicsLayerNames, NamesMasksAndBadInput) {
  EXPECT_EQ(PhysicsLayers::Name(6), "Ground");
  EXPECT_EQ(PhysicsLayers::Name(16), "");
  EXPECT_EQ(PhysicsLayers::NameToLayer("Nope"), -1);
  // Default is bit 0 and Ground bit 6, which gives 65. The unknown name adds no bit and does not
  // spoil the rest of the mask.
  EXPECT_EQ(PhysicsLayers::GetMask({"Default", "Ground", "Nope"}), 1 | (1 << 6));
  // -1 is what NameToLayer returns for an unknown name, so passing that result straight on gives a
  // mask that matches nothing.
  EXPECT_EQ(PhysicsLayers::MaskOf(-1), 0);
}

TEST(PhysicsRegistration, DataFilesCanCreateEveryPhysicsComponent) {
  // Has to come before Create, which finds a type by its string. The loop then checks that the
  // component reports the same string back.
  RegisterPhysicsComponents();
  for (const char* type : {"Rigidbody2D", "CircleCollider2D", "BoxCollider2D", "PolygonCollider2D", "EdgeCollider2D",
                           "BuoyancyEffector2D", "AreaEffector2D"}) {
    auto component = data::ComponentRegistry::Global().Create(type);
    ASSERT_NE(component, nullptr) << type;
    EXPECT_STREQ(component->TypeName(), type);
  }
}

}  // namespace
}  // namespace physics_test
