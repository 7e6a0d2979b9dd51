/*
 * Checks which enter, stay and exit reports reach the components on both objects of a touching
 * pair. Each test builds a small scene, attaches logs that store reports as text such as
 * "TriggerEnter:ball", steps the engine and compares the logs with what the overlap should have
 * produced. An entry names the other object, so the two logs of one pair hold mirrored names.
 * Trigger pairs give an enter, a stay for each overlapping step and an exit, while solid pairs
 * give no stays. Contacts are found while stepping, but an exit can also come straight from a call
 * that disables a collider.
 */
#include <cmath>
#include <functional>

#include "PhysicsTestScene.h"

namespace physics_test {
namespace {

using ContactReports = PhysicsScene;

TEST_F(ContactReports, TriggerGivesEnterThenOneStayPerOverlappingStepThenExit) {
  physics().SetGravity({});
  GameObject& zone = Box("zone", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
  ContactLog& zoneLog = Log(zone);
  // The overlap limit of 0.75 is half the zone's width, 0.5, plus this radius of 0.25. With
  // gravity off the ball keeps to y = 0, so x alone decides whether the two overlap.
  GameObject& ball = Ball("ball", {-3.02f, 0.0f}, 0.25f);
  ContactLog& ballLog = Log(ball);
  Body(ball).SetVelocity({6.0f, 0.0f});  // 0.1 per step; overlapping while |x| < 0.75

  // Box2D finds contacts at the start of a step, so a step reports the overlap of
  // the positions it started from.
  int overlappingSteps = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Read before the step, because the stay belongs to the position the step starts from; reading
    // it afterwards would shift the expected frames by one.
    const float x = Pos(ball).x;
    const int staysBefore = zoneLog.Count("TriggerStay:ball");
    engine.Step();
    const int stays = zoneLog.Count("TriggerStay:ball") - staysBefore;
    ASSERT_EQ(stays, std::fabs(x) < 0.75f ? 1 : 0) << "frame " << frame << " x " << x;
    overlappingSteps += stays;
  }
  // Frame n starts at x = -3.02 + 0.1n. Frames 23 (x = -0.72) to 37 (x = 0.68) are inside the
  // limit, which makes 15. The nearest start is 0.03 from the limit, so float rounding does not
  // change the count.
  EXPECT_EQ(overlappingSteps, 15);
  // Enter, at least one stay and exit make three. The assert stops the test here on a shorter log,
  // since front() and back() are undefined on an empty vector.
  ASSERT_GE(zoneLog.entries.size(), 3u);
  EXPECT_EQ(zoneLog.entries.front(), "TriggerEnter:ball");
  EXPECT_EQ(zoneLog.entries.back(), "TriggerExit:ball");
  EXPECT_EQ(zoneLog.Count("TriggerEnter:ball"), 1);
  EXPECT_EQ(zoneLog.Count("TriggerExit:ball"), 1);
  EXPECT_EQ(ballLog.entries.size(), zoneLog.entries.size()) << "both sides hear every report";
  EXPECT_EQ(ballLog.entries.front(), "TriggerEnter:zone");
}

TEST_F(ContactReports, LandingOnSolidGivesOneEnterAndRestingGivesNothingMore) {
  GameObject& ground = Ground();
  ContactLog& groundLog = Log(ground);
  GameObject& ball = Ball("ball", {0.0f, 2.0f});
  ContactLog& ballLog = Log(ball);
  // Three seconds at 60 steps a second: time to fall 1.5 units and then lie still long enough for
  // an unwanted stay or second enter to show up in the full-list comparisons below.
  Steps(180);
  EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f) << "resting on the ground";
  EXPECT_EQ(groundLog.entries, std::vector<std::string>{"CollisionEnter:ball"});
  EXPECT_EQ(ballLog.entries, std::vector<std::string>{"CollisionEnter:ground"});
  EXPECT_GT(groundLog.lastNormal.y, 0.99f) << "from the ground towards the ball";
  EXPECT_LT(ballLog.lastNormal.y, -0.99f) << "from the ball towards the ground";
}

// A ball resting on the ground inside a trigger zone; each way of taking it out of
// the world ends both contacts with exits, heard by the ground and the zone.
struct Removal {
  // Becomes the suffix of the generated test name, so it must be unique among the cases and hold
  // only letters and digits.
  const char* name;
  std::function<void(GameObject& ball)> remove;
  // False where the ball's whole object is destroyed; true where the object survives, with its log
  // still attached to hear the exits.
  bool ballHearsExits;
};

// What the ball heard, kept outside it: it may be destroyed. A base before the engine's, so it outlives it.
struct BallHeard {
  std::vector<std::string> ballHeard;
};

class ContactEnd : public ::testing::WithParamInterface<Removal>, public BallHeard, public PhysicsScene {};

TEST_P(ContactEnd, EndsEveryContactWithExits) {
  ContactLog& groundLog = Log(Ground());
  ContactLog& zoneLog = Log(Box("zone", {0.0f, 1.0f}, {2.0f, 2.0f}, true));
  GameObject& ball = Ball("ball", {0.0f, 0.5f});
  // The mirror receives the ball's entries too, so they can still be read after a case has freed
  // the ball and its log.
  Log(ball).mirror = &ballHeard;
  Steps(10);
  // Both contacts must have begun, or the exits expected below would have nothing to end.
  ASSERT_EQ(groundLog.Count("CollisionEnter:ball"), 1);
  ASSERT_EQ(zoneLog.Count("TriggerEnter:ball"), 1);

  GetParam().remove(ball);
  engine.Step();  // deferred destroys happen at the end of this frame
  EXPECT_EQ(groundLog.entries.back(), "CollisionExit:ball");
  EXPECT_EQ(zoneLog.entries.back(), "TriggerExit:ball");
  // std::count compares each std::string with e by its text, so passing a plain literal works.
  const auto heard = [&](const char* e) { return std::count(ballHeard.begin(), ballHeard.end(), e); };
  // Two is one exit from the ground plus one from the zone.
  EXPECT_EQ(heard("CollisionExit:ground") + heard("TriggerExit:zone"), GetParam().ballHearsExits ? 2 : 0);

  const size_t groundHeard = groundLog.entries.size(), zoneHeard = zoneLog.entries.size();
  Steps(30);
  EXPECT_EQ(groundLog.entries.size(), groundHeard);
  EXPECT_EQ(zoneLog.entries.size(), zoneHeard) << "no stays after the exit";
}

INSTANTIATE_TEST_SUITE_P(
    Removals, ContactEnd,
    ::testing::Values(
        Removal{"DisableCollider", [](GameObject& b) { b.GetComponent<Collider2D>()->SetEnabled(false); }, true},
        Removal{"DeactivateObject", [](GameObject& b) { b.SetActive(false); }, true},
        Removal{"DestroyObject", [](GameObject& b) { Destroy(b); }, false},
        Removal{"DestroyCollider", [](GameObject& b) { Destroy(*b.GetComponent<Collider2D>()); }, true},
        Removal{"DestroyBodyFirst", [](GameObject& b) { Destroy(*b.GetComponent<Rigidbody2D>()); Destroy(b); },
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactReports, DisablingReportsAtOnceAndReEnablingEntersAgain) {
  ContactLog& groundLog = Log(Ground());
  GameObject& ball = Ball("ball", {0.0f, 0.5f});
  Steps(5);
  Collider2D& collider = *ball.GetComponent<Collider2D>();
  // No step runs between this call and the check, so the exit has to be delivered from inside
  // SetEnabled.
  collider.SetEnabled(false);
  EXPECT_EQ(groundLog.entries.back(), "CollisionExit:ball") << "before any further step";
  // Without gravity or leftover speed the ball stays where it rested, so the re-enabled shape
  // touches the ground in the very next step.
  Body(ball).SetGravityScale(0.0f);
  Body(ball).SetVelocity({});
  collider.SetEnabled(true);
  engine.Step();
  EXPECT_EQ(groundLog.entries,
            (std::vector<std::string>{"CollisionEnter:ball", "CollisionExit:ball", "CollisionEnter:ball"}));
}

TEST_F(ContactReports, DestroyingTheOtherSideInsideAHandlerIsSafe) {
  // A pickup that destroys itself on enter, as coins do.
  struct SelfDestroy : ContactLog {
    void OnTriggerEnter2D(Collider2D& other) override {
      ContactLog::OnTriggerEnter2D(other);
      // Ends the pair while its enter is still being delivered. The ball must still hear enter
      // before exit, and no stay after them.
      GetComponent<Collider2D>()->SetEnabled(false);
      Destroy(gameObject());
    }
  };
  GameObject& coin = Box("coin", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
  coin.AddComponent<SelfDestroy>();
  physics().SetGravity({});
  GameObject& ball = Ball("ball", {0.0f, 0.0f});
  ContactLog& ballLog = Log(ball);
  // The plain reference dangles once the step frees the coin; the Ref turns false instead, so it
  // can be tested afterwards.
  Ref<GameObject> coinRef(coin);
  engine.Step();
  EXPECT_FALSE(coinRef) << "freed at the end of the frame";
  EXPECT_EQ(ballLog.entries, (std::vector<std::string>{"TriggerEnter:coin", "TriggerExit:coin"}))
      << "the stay of the same step is dropped once the pair ended";
  Steps(5);
  EXPECT_EQ(ballLog.entries.size(), 2u);
}

TEST_F(ContactReports, SwitchingToTriggerEndsTheSolidContactAndLetsTheBallThrough) {
  GameObject& ice = Box("ice", {0.0f, -0.25f}, {4.0f, 0.5f});
  // Its top is at y = -5, which catches the ball well below the ice. The ice spans y = -0.5 to 0,
  // so a ball of radius 0.5 has left it once its centre is under -1.
  Box("floor", {0.0f, -5.5f}, {10.0f, 1.0f});
  GameObject& ball = Ball("ball", {0.0f, 0.5f});
  ContactLog& ballLog = Log(ball);
  Steps(10);
  ASSERT_EQ(ballLog.entries, std::vector<std::string>{"CollisionEnter:ice"});

  ice.GetComponent<Collider2D>()->SetTrigger(true);
  engine.Step();
  EXPECT_EQ(ballLog.Count("CollisionExit:ice"), 1);
  EXPECT_EQ(ballLog.Count("TriggerEnter:ice"), 1);
  Steps(60);
  EXPECT_LT(Pos(ball).y, -1.0f) << "fell through the melted ice";
  EXPECT_EQ(ballLog.Count("TriggerExit:ice"), 1);

  ice.GetComponent<Collider2D>()->SetTrigger(false);
  // Clears the speed gained in the fall, so the ball drops from rest, half a unit, onto the solid
  // ice.
  Body(ball).SetVelocity({});
  ball.transform().SetPosition(Vec3(0.0f, 1.0f));
  Steps(60);
  EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f) << "frozen again: solid";
}

TEST_F(ContactReports, ResizingAShapeThatStillOverlapsReportsNothing) {
  physics().SetGravity({});
  GameObject& water = Box("water", {0.0f, 0.0f}, {4.0f, 4.0f}, true);
  ContactLog& log = Log(water);
  Ball("ball", {0.0f, 0.0f});
  engine.Step();
  for (int i = 1; i <= 10; ++i) {
    water.GetComponent<BoxCollider2D>()->SetSize({4.0f + 0.1f * static_cast<float>(i), 4.0f});
    engine.Step();
  }
  EXPECT_EQ(log.Count("TriggerEnter:ball"), 1);
  EXPECT_EQ(log.Count("TriggerExit:ball"), 0);
  // One stay from the first step and one from each of the ten resized steps. A resize that
  // restarted the contact would show as an extra enter and exit.
  EXPECT_EQ(log.Count("TriggerStay:ball"), 11);
  water.GetComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
  // A 0.2 box left at the origin would still lie inside the ball. At x = 5 its left edge is at
  // 4.9, clear of the ball's edge at 0.5.
  water.transform().SetPosition(Vec3(5.0f, 0.0f));
  engine.Step();
  EXPECT_EQ(log.Count("TriggerExit:ball"), 1) << "shrunk away from the ball";
}

TEST_F(ContactReports, NoStepAndNoReportAtTimeScaleZero) {
  ContactLog& zoneLog = Log(Box("zone", {0.0f, 0.0f}, {2.0f, 2.0f}, true));
  GameObject& ball = Ball("ball", {0.0f, 3.0f});
  engine.time().SetTimeScale(0.0f);
  Steps(120);
  // Exact equality is intended: with no step run, gravity has not touched the value that was set.
  EXPECT_EQ(Pos(ball).y, 3.0f);
  EXPECT_TRUE(zoneLog.entries.empty());
  ball.transform().SetPosition(Vec3(0.0f, 0.0f));  // moved into the zone by code while paused
  Steps(10);
  EXPECT_TRUE(zoneLog.entries.empty());
  engine.time().SetTimeScale(1.0f);
  engine.Step();
  // The first step after the pause finds the overlap made during it, and gives both the enter and
  // that step's stay.
  EXPECT_EQ(zoneLog.entries, (std::vector<std::string>{"TriggerEnter:ball", "TriggerStay:ball"}));
}

TEST_F(ContactReports, ColliderOnAChildReportsToItsObjectAndToTheBodysObject) {
  ContactLog& groundLog = Log(Ground());
  GameObject& root = scene().CreateGameObject("root");
  root.transform().SetPosition(Vec3(0.0f, 2.0f));
  root.AddComponent<Rigidbody2D>();
  ContactLog& rootLog = Log(root);
  // The foot has a collider but no body of its own, so its shape belongs to the root's body. At
  // rest the root is at 0.5 + 0.25 = 0.75, the foot's offset plus its radius.
  GameObject& foot = scene().CreateGameObject("foot", &root.transform());
  foot.transform().SetLocalPosition(Vec3(0.0f, -0.5f));
  foot.AddComponent<CircleCollider2D>().SetRadius(0.25f);
  ContactLog& footLog = Log(foot);
  Steps(120);
  EXPECT_NEAR(Pos(root).y, 0.75f, 0.02f) << "the child's shape carries the body";
  EXPECT_EQ(footLog.entries, std::vector<std::string>{"CollisionEnter:ground"});
  EXPECT_EQ(rootLog.entries, std::vector<std::string>{"CollisionEnter:ground"});
  EXPECT_EQ(groundLog.entries, std::vector<std::string>{"CollisionEnter:root"})
      << "the other object of a solid contact is the body's object";
}

class NotListening : public Component {
  TR_COMPONENT(NotListening)
};

// Adds nothing of its own, to show that a class inherits listening from its base.
class DerivedLog : public ContactLog {
  TR_COMPONENT(DerivedLog)
};

// Delivery asks each component whether it listens; the answer comes from its class.
TEST_F(ContactReports, WhetherAComponentListensFollowsItsClass) {
  GameObject& go = Box("box", {}, {1.0f, 1.0f});
  struct Kind {
    const char* name;
    Component& component;
    // The pointer AsContactListener must return, or null for a component that does not listen.
    ContactListener* listener;
  };
  ContactLog& log = go.AddComponent<ContactLog>();
  DerivedLog& derived = go.AddComponent<DerivedLog>();
  // The rows keep references to components added earlier, so adding another component must not
  // move those already on the object.
  const Kind kinds[] = {
      {"listener", log, &log},
      {"derived listener", derived, &derived},
      {"not a listener", go.AddComponent<NotListening>(), nullptr},
      {"collider", *go.GetComponent<BoxCollider2D>(), nullptr},
      {"transform", go.transform(), nullptr},
  };
  for (const Kind& kind : kinds) {
    EXPECT_EQ(kind.component.AsContactListener(), kind.listener) << kind.name;
    // dynamic_cast gives the reference answer: non-null for the collider row and null for the
    // others.
    EXPECT_EQ(kind.component.AsCollider2D(), dynamic_cast<Collider2D*>(&kind.component)) << kind.name;
  }
}

// A ball resting in a trigger zone: every listener on the zone hears each step's stay,
// whatever was added, removed or disabled before it.
TEST_F(ContactReports, EveryLiveListenerHearsAfterComponentsComeAndGo) {
  physics().SetGravity({});
  GameObject& zone = Box("zone", {}, {2.0f, 2.0f}, true);
  ContactLog& first = Log(zone);
  // Sits between two listeners, so delivery has to pass over it and still reach those behind it.
  zone.AddComponent<NotListening>();
  DerivedLog& derived = zone.AddComponent<DerivedLog>();
  std::vector<std::string> goneHeard;
  ContactLog& gone = Log(zone);
  gone.mirror = &goneHeard;
  Ball("ball", {});
  Steps(2);
  // The cast gives the braced list a single element type, which its deduction requires.
  for (ContactLog* log : {&first, static_cast<ContactLog*>(&derived), &gone})
    EXPECT_EQ(log->Count("TriggerStay:ball"), 2);

  first.SetEnabled(false);
  // One listener is disabled, one destroyed and one added with no step between, so the next
  // delivery meets all three changes together.
  Destroy(gone);
  ContactLog& late = Log(zone);
  Steps(3);
  EXPECT_EQ(first.Count("TriggerStay:ball"), 2) << "disabled";
  // Two stays from before the changes plus three after.
  EXPECT_EQ(derived.Count("TriggerStay:ball"), 5);
  EXPECT_EQ(late.Count("TriggerStay:ball"), 3) << "added after the enter, still hears the stays";
  EXPECT_EQ(std::count(goneHeard.begin(), goneHeard.end(), "TriggerStay:ball"), 2) << "destroyed at once";

  first.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(first.Count("TriggerStay:ball"), 3) << "enabled again";
  EXPECT_EQ(derived.Count("TriggerStay:ball"), 6);
}

TEST_F(ContactReports, DisabledListenersHearNothing) {
  GameObject& ground = Ground();
  ContactLog& log = Log(ground);
  log.SetEnabled(false);
  Ball("ball", {0.0f, 0.5f});
  // The ball starts touching the ground, so an enabled log would have its enter within these
  // steps.
  Steps(5);
  EXPECT_TRUE(log.entries.empty());
}

}  // namespace
}  // namespace physics_test
