// The application's focus as components hear it: at the start of the next
// frame, once per change, only where they are live.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/object/FocusListener.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace {

using namespace engine;
using Log = std::vector<std::string>;

class FocusProbe : public Component, public FocusListener {
  TR_COMPONENT(FocusProbe)

 public:
  Log* log = nullptr;  // outlives the probe
  std::string name = "probe";

  void FixedUpdate() override { log->push_back("FixedUpdate"); }
  void OnApplicationFocus(bool hasFocus) override { log->push_back(name + (hasFocus ? " gained" : " lost")); }
};

struct FocusDispatchTest : ::testing::Test {
  Engine engine;
  Log log;

  FocusProbe& Probe(const std::string& name, Scene& scene) {
    FocusProbe& probe = scene.CreateGameObject(name).AddComponent<FocusProbe>();
    probe.log = &log;
    probe.name = name;
    return probe;
  }
  FocusProbe& Probe(const std::string& name = "probe") { return Probe(name, engine.scenes().activeScene()); }
  // The focus calls of the log, without the frame's other calls.
  Log Heard() const {
    Log heard;
    for (const auto& line : log)
      if (line != "FixedUpdate") heard.push_back(line);
    return heard;
  }
};

TEST_F(FocusDispatchTest, AReportIsHeardAtTheStartOfTheNextFrameBeforeItsFixedSteps) {
  Probe();
  engine.Step();
  log.clear();
  engine.ReportFocus(false);
  EXPECT_TRUE(log.empty()) << "nothing is called from the device's report";
  EXPECT_TRUE(engine.hasFocus());
  engine.Step();
  EXPECT_EQ(log, (Log{"probe lost", "FixedUpdate"}));
  EXPECT_FALSE(engine.hasFocus());
}

TEST_F(FocusDispatchTest, EachChangeIsHeardOnceAndInOrder) {
  Probe();
  engine.Step();
  engine.ReportFocus(true);  // already focused: no change
  engine.Step();
  engine.ReportFocus(false);
  engine.ReportFocus(false);  // a minimise after the focus loss
  engine.Step();
  engine.ReportFocus(true);
  engine.ReportFocus(false);  // back and away again within one frame: both heard
  engine.ReportFocus(true);
  engine.Step();
  engine.Step();
  EXPECT_EQ(Heard(), (Log{"probe lost", "probe gained", "probe lost", "probe gained"}));
}

TEST_F(FocusDispatchTest, OnlyLiveComponentsOfEveryLoadedSceneHear) {
  Probe("kept", engine.scenes().persistentScene());
  Probe("active");
  Probe("disabled").SetEnabled(false);
  Probe("inactive").gameObject().SetActive(false);
  FocusProbe& destroyed = Probe("destroyed");
  engine.Step();
  Destroy(destroyed);
  Probe("unstarted");  // created after the frame: it starts in the next one, after the focus phase
  engine.ReportFocus(false);
  engine.Step();
  EXPECT_EQ(Heard(), (Log{"kept lost", "active lost"}));
}

TEST_F(FocusDispatchTest, ReportsFromAnotherThreadArriveOnTheFrame) {
  Probe();
  engine.Step();
  std::thread device([this] {
    engine.ReportFocus(false);
    engine.ReportFocus(true);
  });
  device.join();
  engine.Step();
  EXPECT_EQ(Heard(), (Log{"probe lost", "probe gained"}));
}

}  // namespace
