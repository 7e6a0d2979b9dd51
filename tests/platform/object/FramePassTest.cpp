#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/app/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// Logs "name" at every Update; `act` runs first, once, on the frame it names.
class PassLogger : public Component {
  TR_COMPONENT(PassLogger)

 public:
  PassLogger(std::vector<std::string>* log_, uint64_t actFrame_ = 0) : log(log_), actFrame(actFrame_) {}
  std::vector<std::string>* log;
  uint64_t actFrame;
  std::function<void()> act;

 protected:
  void Update() override {
    if (act && engine().time().frameCount() == actFrame) act();
    log->push_back(gameObject().name);
  }
};

class NoPass : public Component {
  TR_COMPONENT(NoPass)
};
class FixedBase : public Component {
  TR_COMPONENT(FixedBase)

 protected:
  void FixedUpdate() override {}
};
// Inherits its base's FixedUpdate: both passes must be found.
class FixedAndLate : public FixedBase {
  TR_COMPONENT(FixedAndLate)

 protected:
  void LateUpdate() override {}
};

TEST(FramePassTest, EachClassIsWalkedOnlyByThePassesItOverrides) {
  EXPECT_EQ(NoPass().Passes(), 0u);
  EXPECT_EQ(PassLogger(nullptr).Passes(), Component::kUpdatePass);
  EXPECT_EQ(FixedBase().Passes(), Component::kFixedUpdatePass);
  EXPECT_EQ(FixedAndLate().Passes(), Component::kFixedUpdatePass | Component::kLateUpdatePass);
}

// Objects z, a, b, c made in that order; on frame 2 a's Update changes the
// others before logging itself. Every pass sees the change as a walk over all
// components in creation order would: those after a as they are when reached,
// those before it at the next frame.
struct PassChangeCase {
  const char* what;
  std::vector<const char*> disabledAtStart;  // after frame 1, so all have started
  std::function<void(std::map<std::string, PassLogger*>&)> change;
  std::vector<std::string> frame2, frame3;
};

TEST(FramePassTest, ChangesMadeDuringAPassAreSeenInCreationOrder) {
  const std::vector<PassChangeCase> cases = {
      {"disable a later one", {}, [](auto& p) { p["c"]->SetEnabled(false); }, {"z", "a", "b"}, {"z", "a", "b"}},
      {"enable a later one", {"c"}, [](auto& p) { p["c"]->SetEnabled(true); }, {"z", "a", "b", "c"},
       {"z", "a", "b", "c"}},
      {"enable an earlier one", {"z"}, [](auto& p) { p["z"]->SetEnabled(true); }, {"a", "b", "c"},
       {"z", "a", "b", "c"}},
      {"disable an earlier one (the list shifts under the pass)", {},
       [](auto& p) { p["z"]->SetEnabled(false); }, {"z", "a", "b", "c"}, {"a", "b", "c"}},
      {"disable and enable a later one again", {},
       [](auto& p) { p["b"]->gameObject().SetActive(false), p["b"]->gameObject().SetActive(true); },
       {"z", "a", "b", "c"}, {"z", "a", "b", "c"}},
      {"disable itself", {}, [](auto& p) { p["a"]->SetEnabled(false); }, {"z", "a", "b", "c"}, {"z", "b", "c"}},
      {"destroy a later one", {}, [](auto& p) { engine::Destroy(p["b"]->gameObject()); }, {"z", "a", "c"},
       {"z", "a", "c"}},
  };
  for (const PassChangeCase& test : cases) {
    SCOPED_TRACE(test.what);
    std::vector<std::string> log;
    Engine engine;
    std::map<std::string, PassLogger*> probes;
    for (const char* name : {"z", "a", "b", "c"})
      probes[name] = &engine.scenes().activeScene().CreateGameObject(name).AddComponent<PassLogger>(&log, 2);
    probes["a"]->act = [&] { test.change(probes); };
    engine.Step();
    for (const char* name : test.disabledAtStart) probes[name]->SetEnabled(false);
    log.clear();
    engine.Step();
    EXPECT_EQ(log, test.frame2);
    log.clear();
    engine.Step();
    EXPECT_EQ(log, test.frame3);
  }
}

TEST(FramePassTest, AnObjectMovedToAnotherSceneIsUpdatedThereOnceAFrame) {
  std::vector<std::string> log;
  Engine engine;
  engine.scenes().RegisterScene("Next", [](engine::Scene&, std::string&) { return true; });
  GameObject& kept = engine.scenes().activeScene().CreateGameObject("kept");
  kept.AddComponent<PassLogger>(&log);
  engine.scenes().activeScene().CreateGameObject("dropped").AddComponent<PassLogger>(&log);
  engine.scenes().activeScene().MoveRootTo(kept, engine.scenes().persistentScene());
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Next"));  // frees the scene it came from
  engine.StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"kept", "kept"}));
}

}  // namespace
