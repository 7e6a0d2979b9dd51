/*
 * Checks how trigger and collision components filter contacts by tag and pass them on to handlers.
 * Small recording subclasses write each handler call to a shared log while real physics steps move
 * or drop tagged bodies through an element, and the tests compare the log with the expected calls.
 * The later tests cover the fixed tag lists and check, through a field visitor, that both base
 * components can be created by name and expose their tag list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreRegistration.h"
#include "core/ObjectCollision.h"
#include "core/ObjectTrigger.h"
#include "core/TagManager.h"
#include "platform/app/Engine.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/FieldVisitor.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// Records every handler call as "Kind:tag:object".
struct Calls {
  std::vector<std::string> log;
  // Runs parallel to log: the transform at an index belongs to the log entry at the same index.
  std::vector<Transform*> objects;
  void Add(const char* kind, const std::string& tag, Transform& t) {
    // A red ball named "red" that enters gives "Enter:Red:red": first the handler, then the tag,
    // then the object's name.
    log.push_back(std::string(kind) + ":" + tag + ":" + t.gameObject().name);
    objects.push_back(&t);
  }
  // Counts entries that match the whole string, so kind, tag and name must all agree.
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

class TriggerElement : public ObjectTrigger {
 public:
  // The tags are set in the constructor, so they are in place before the component can receive a
  // contact.
  TriggerElement(Calls& calls, std::vector<std::string> tags) : calls_(calls) { collisionTags = std::move(tags); }
  // Makes the inherited field readable for the tests. Inside this class the plain name Collider2D
  // means that field, so the type needs its engine:: prefix.
  engine::Collider2D* collider() const { return Collider2D.get(); }

 protected:
  void TriggerEnter(const std::string& tag, Transform& t) override { calls_.Add("Enter", tag, t); }
  void TriggerStay(const std::string& tag, Transform& t) override { calls_.Add("Stay", tag, t); }
  void TriggerExit(const std::string& tag, Transform& t) override { calls_.Add("Exit", tag, t); }

 private:
  Calls& calls_;
};

// Records the start and end of a touch with a solid collider. It shares the log format with
// TriggerElement, so both can be checked in the same way.
class SolidElement : public ObjectCollision {
 public:
  SolidElement(Calls& calls, std::vector<std::string> tags) : calls_(calls) { collisionTags = std::move(tags); }
  engine::Collider2D* collider() const { return Collider2D.get(); }

 protected:
  void CollisionEnter(const std::string& tag, Transform& t) override { calls_.Add("Enter", tag, t); }
  void CollisionExit(const std::string& tag, Transform& t) override { calls_.Add("Exit", tag, t); }

 private:
  Calls& calls_;
};

struct TagDispatch : ::testing::Test {
  Calls calls;  // before the engine: its teardown may still report
  engine::Engine engine;

  engine::Scene& scene() { return engine.scenes().activeScene(); }
  // Builds the object that listens. Callers add the recording component to the returned object, so
  // the box is already there when that component looks for its collider.
  GameObject& Element(Vec2 at, Vec2 size, bool trigger) {
    GameObject& go = scene().CreateGameObject("element");
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return go;
  }
  // Builds a moving object with a rigid body and a small circle of radius 0.25. The tag decides
  // whether an element reports it, while the name only identifies it in the log.
  GameObject& Body(const std::string& name, const std::string& tag, Vec2 at) {
    GameObject& go = scene().CreateGameObject(name);
    go.tag = tag;
    go.transform().SetPosition(at);
    go.AddComponent<engine::Rigidbody2D>();
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.25f);
    return go;
  }
};

TEST_F(TagDispatch, TriggerListingRedHearsTheRedBallOnly) {
  // Without gravity the bodies stay where they are placed. The trigger spans x from -4 to 4, so
  // all four overlap it and the tag alone decides who is heard.
  engine::Physics(engine).SetGravity({});
  Element({0.0f, 0.0f}, {8.0f, 2.0f}, true).AddComponent<TriggerElement>(calls, std::vector<std::string>{"Red"});
  GameObject& red = Body("red", "Red", {-3.0f, 0.0f});
  Body("blue", "Blue", {-1.0f, 0.0f});
  Body("box", "Box", {1.0f, 0.0f});
  Body("lower", "red", {3.0f, 0.0f});  // tags compare case-sensitively
  engine.Step();
  // The step that brings the entry also brings the first stay, in that order.
  EXPECT_EQ(calls.log, (std::vector<std::string>{"Enter:Red:red", "Stay:Red:red"}));
  ASSERT_FALSE(calls.objects.empty());
  EXPECT_EQ(calls.objects.front(), &red.transform()) << "the other object's transform";
}

TEST_F(TagDispatch, StayingGivesOneStayPerStepAndLeavingOneExitEveryTime) {
  engine::Physics(engine).SetGravity({});
  Element({0.0f, 0.0f}, {2.0f, 2.0f}, true)
      .AddComponent<TriggerElement>(calls, std::vector<std::string>{"Red", "Blue"});
  GameObject& ball = Body("ball", "Blue", {0.0f, 0.0f});
  engine.StepFrames(5);
  EXPECT_EQ(calls.Count("Enter:Blue:ball"), 1);
  // The step of the entry counts as well, so five steps give five stays and not four.
  EXPECT_EQ(calls.Count("Stay:Blue:ball"), 5);
  // The trigger reaches only to x = 1, so a jump to x = 10 ends the overlap without any movement
  // in between.
  ball.transform().SetPosition(Vec3(10.0f, 0.0f));
  engine.StepFrames(5);
  EXPECT_EQ(calls.Count("Exit:Blue:ball"), 1);
  EXPECT_EQ(calls.Count("Stay:Blue:ball"), 5) << "no stay once outside";
  ball.transform().SetPosition(Vec3(0.0f, 0.0f));
  engine.Step();
  EXPECT_EQ(calls.Count("Enter:Blue:ball"), 2) << "the base remembers nothing: every entry is passed on";
}

TEST_F(TagDispatch, SolidElementHearsTheStartAndEndOfATouchOnly) {
  // The box is 1 high and centred at y = -0.5, so its top lies at y = 0. The bodies start at y = 1
  // and come to rest with their centres near 0.25.
  Element({0.0f, -0.5f}, {20.0f, 1.0f}, false)
      .AddComponent<SolidElement>(calls, std::vector<std::string>{"Red", "Blue"});
  GameObject& red = Body("red", "Red", {0.0f, 1.0f});
  Body("box", "Box", {3.0f, 1.0f});
  engine.StepFrames(120);  // lands and rests
  // The box lands too but its tag is not listed. The single entry after 120 steps also shows that
  // resting contact is not reported again.
  EXPECT_EQ(calls.log, std::vector<std::string>{"Enter:Red:red"});
  // Throws the ball upwards to end the touch. Ten steps are enough to leave the ground but too few
  // to fall back and add a second entry.
  red.GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 8.0f});
  engine.StepFrames(10);
  EXPECT_EQ(calls.log, (std::vector<std::string>{"Enter:Red:red", "Exit:Red:red"}));
  EXPECT_EQ(calls.objects.back(), &red.transform());
}

TEST_F(TagDispatch, ColliderFieldIsTheFirstColliderOnTheElementsOwnObject) {
  GameObject& go = Element({0.0f, 0.0f}, {1.0f, 1.0f}, true);
  // This second collider is added after the box, so a search that picked the latest one would fail
  // here.
  auto& second = go.AddComponent<engine::CircleCollider2D>();
  auto& trigger = go.AddComponent<TriggerElement>(calls, std::vector<std::string>{});
  EXPECT_EQ(trigger.collider(), go.GetComponent<engine::BoxCollider2D>());
  EXPECT_NE(trigger.collider(), &second);

  GameObject& bare = scene().CreateGameObject("bare");
  // The child's collider is the only one near the bare object, so a search that went down the
  // hierarchy would find it.
  scene().CreateGameObject("child", &bare.transform()).AddComponent<engine::BoxCollider2D>();
  EXPECT_EQ(bare.AddComponent<SolidElement>(calls, std::vector<std::string>{}).collider(), nullptr)
      << "only the element's own object is searched";
}

TEST(TagManagerTest, AllTagHandlesAreAFreshListOfTheFiveTagsInOrder) {
  const std::vector<std::string> expected{"Red", "Blue", "Magnet", "Enemy", "Box"};
  std::vector<std::string> first = TagManager::GetAllTagHandle();
  const std::vector<std::string> second = TagManager::GetAllTagHandle();
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
  // Changing one list must not reach a later call, which would happen if the function handed out
  // shared storage.
  first[0] = "changed";
  EXPECT_EQ(TagManager::GetAllTagHandle(), expected) << "each call hands out its own list";
  EXPECT_EQ(TagManager::PlayerTag, (std::vector<std::string>{"Red", "Blue"}));
  EXPECT_EQ(TagManager::CameraAnim, "camera");
}

// Sees which fields a component declares, by name.
class FieldNames : public engine::data::FieldVisitor {
 public:
  std::vector<std::string> names;
  // The simple overloads note the name and leave the value untouched, so visiting them does not
  // alter the component.
  void Field(std::string_view n, bool&) override { Add(n); }
  void Field(std::string_view n, int&) override { Add(n); }
  void Field(std::string_view n, int64_t&) override { Add(n); }
  void Field(std::string_view n, float&) override { Add(n); }
  void Field(std::string_view n, std::string&) override { Add(n); }
  void Field(std::string_view n, Vec2&) override { Add(n); }
  void Field(std::string_view n, Vec3&) override { Add(n); }
  void Field(std::string_view n, engine::Color&) override { Add(n); }
  void EnumField(std::string_view n, int64_t&, std::span<const std::pair<int64_t, std::string_view>>) override {
    Add(n);
  }
  void RefField(std::string_view n, engine::data::RefSlot&) override { Add(n); }
  void ListField(std::string_view n, engine::data::ListAccess& list) override {
    Add(n);
    list.resize(2);  // the loader grows the list, then fills each element
    // The elements come back through this same visitor. Add leaves out those without a name, so a
    // list of two tags still gives the single name "collisionTags".
    for (size_t i = 0; i < list.size(); ++i) list.visitElement(*this, i);
  }
  // Only the struct's own name is noted. The callback that would visit its inner fields is not
  // called.
  void StructField(std::string_view n, const std::function<void(FieldVisitor&)>&) override { Add(n); }
  void EventField(std::string_view n, engine::data::EventBase&) override { Add(n); }

 private:
  void Add(std::string_view n) {
    if (!n.empty()) names.emplace_back(n);
  }
};

TEST(CoreRegistrationTest, BothBasesAreCreatableByNameAndDeclareTheirTagList) {
  // Creation by name depends on the registry, so this has to run before Create.
  RegisterCoreComponents();
  for (const char* type : {"ObjectTrigger", "ObjectCollision"}) {
    auto component = engine::data::ComponentRegistry::Global().Create(type);
    ASSERT_NE(component, nullptr) << type;
    EXPECT_STREQ(component->TypeName(), type);
    FieldNames fields;
    component->Fields(fields);
    // The exact comparison also fails if a base declares a further field, not just when the tag
    // list is missing.
    EXPECT_EQ(fields.names, std::vector<std::string>{"collisionTags"}) << type;
  }
}

}  // namespace
