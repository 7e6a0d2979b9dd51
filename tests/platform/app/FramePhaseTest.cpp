// The phases of one engine frame, as a probe component and the frame hooks see them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/routines/Routine.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskWait.h"

namespace {

using namespace engine;
using Log = std::vector<std::string>;

// Records every callback it gets, and runs a task, a routine and a tween that
// record each frame they are stepped in.
class PhaseProbe : public Component, public ContactListener {
  TR_COMPONENT(PhaseProbe)

 public:
  Log* log = nullptr;  // outlives the probe

  void Start() override {
    Record("Start");
    Ticking();
    engine().routines().Run(*this, Stepping());
    engine().tweens().To<float>(
        *this, [] { return 0.0f; }, [](float) {}, 1.0f, 1000.0f).OnUpdate([this] { Record("tween"); });
  }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnTriggerEnter2D(Collider2D&) override { Record("TriggerEnter"); }
  void OnCollisionEnter2D(const Collision2D&) override { Record("CollisionEnter"); }

  void Record(const std::string& what) { log->push_back(what); }

 private:
  Task Ticking() {
    for (;;) {
      co_await NextFrame();
      Record("task");
    }
  }
  Routine Stepping() {
    for (;;) {
      co_await RoutineWait::NextFrame();
      Record("routine");
    }
  }
};

struct FramePhaseTest : ::testing::Test {
  Engine engine;
  Log log;

  FramePhaseTest() {
    engine.hooks().input.push_back([this] { log.push_back("input hook"); });
    engine.hooks().render.push_back([this] { log.push_back("render"); });
    engine.hooks().endOfFrame.push_back([this] { log.push_back("end of frame"); });
    Input(engine).onApplied = [this](const TimedInputEvent&) { log.push_back("input applied"); };
  }

  // A kinematic ball with the probe, resting away from a trigger box and a solid box.
  GameObject& Probe() {
    Scene& scene = engine.scenes().activeScene();
    for (const auto& [name, trigger] : {std::pair{"trigger", true}, std::pair{"wall", false}}) {
      GameObject& box = scene.CreateGameObject(name);
      auto& collider = box.AddComponent<BoxCollider2D>();
      collider.SetSize({1.0f, 1.0f});
      collider.SetTrigger(trigger);
    }
    GameObject& go = scene.CreateGameObject("probe");
    go.transform().SetPosition(Vec2{10.0f, 0.0f});
    auto& body = go.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Dynamic);
    body.SetGravityScale(0.0f);
    go.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    go.AddComponent<PhaseProbe>().log = &log;
    return go;
  }
};

TEST_F(FramePhaseTest, OneFrameRunsItsPhasesInOrder) {
  GameObject& probe = Probe();
  engine.StepFrames(3);  // started, with the task, routine and tween waiting for their next frame
  ASSERT_NE(std::find(log.begin(), log.end(), "Start"), log.end());
  log.clear();

  probe.transform().SetPosition(Vec2{0.0f, 0.0f});  // into both boxes: reported in the next fixed step
  Input(engine).Push(InputEvent::KeyChange(Key::Space, true));
  engine.Step();

  const Log expected = {"FixedUpdate",   "TriggerEnter", "CollisionEnter", "input hook", "input applied",
                        "Update",        "task",         "routine",        "tween",      "LateUpdate",
                        "render",        "end of frame"};
  EXPECT_EQ(log, expected);
}

// Hooks run in place: one that adds many (the list grows under it) still
// runs to its end, and the added ones run in the same pass, once.
TEST_F(FramePhaseTest, AHookMayAddHooksWhileItRuns) {
  const std::string tag = "adder done";
  engine.hooks().render.push_back([this, tag] {
    for (int i = 0; i < 64; ++i) engine.hooks().render.push_back([this] { log.push_back("added"); });
    engine.hooks().render.push_back([] {});
    log.push_back(tag);  // its own captures, read after the list grew
  });
  engine.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "adder done"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "added"), 64);
}

TEST_F(FramePhaseTest, EveryFixedStepReportsItsContactsBeforeTheNext) {
  GameObject& probe = Probe();
  engine.StepFrames(3);
  probe.transform().SetPosition(Vec2{0.0f, 0.0f});
  log.clear();
  engine.time().SetTimeScale(2.0f);  // two fixed steps in one frame
  engine.Step();

  const Log fixedPart(log.begin(), log.begin() + 4);
  const Log expected = {"FixedUpdate", "TriggerEnter", "CollisionEnter", "FixedUpdate"};
  EXPECT_EQ(fixedPart, expected);
}

}  // namespace
