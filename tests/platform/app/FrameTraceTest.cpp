/*
 * Checks the JSON line that a trace writes for one frame: frame number, scene, optional state, and
 * the pose of each named object. The fixture loads a small scene into an engine, and each test
 * compares the line, or a part of it, as text. Key order and number format therefore matter as
 * much as the values.
 */
#include "platform/app/FrameTrace.h"

#include <gtest/gtest.h>

#include "platform/app/Engine.h"

namespace engine {
namespace {

class FrameTraceTest : public ::testing::Test {
 protected:
  FrameTraceTest() {
    // Rider shows that world positions are traced: its local (0.25, 1) is doubled by Carrier's
    // scale and moved by (10, 0), giving (10.5, 2). Sleeper is inactive but must still be found.
    engine.scenes().RegisterScene("Meadow", [](Scene& scene, std::string&) {
      scene.CreateGameObject("Red").transform().SetPosition({1.5f, -2.0f});
      GameObject& parent = scene.CreateGameObject("Carrier");
      parent.transform().SetPosition({10.0f, 0.0f});
      parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
      GameObject& child = scene.CreateGameObject("Rider", &parent.transform());
      child.transform().SetLocalPosition({0.25f, 1.0f});
      scene.CreateGameObject("Sleeper").SetActive(false);
      return true;
    });
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(engine.scenes().LoadSceneNow("Meadow"));
  }

  Engine engine;
};

TEST_F(FrameTraceTest, ReportsFrameSceneAndWorldPoseOfEachNamedObject) {
  ASSERT_TRUE(engine.StepFrames(3));
  const FrameTrace trace({"Red", "Rider", "Sleeper", "Ghost"});
  EXPECT_EQ(trace.Line(engine),
            R"({"frame":3,"scene":"Meadow","objects":{)"
            R"("Red":{"x":1.5,"y":-2,"vx":0,"vy":0,"active":true},)"
            R"("Rider":{"x":10.5,"y":2,"vx":0,"vy":0,"active":true},)"
            R"("Sleeper":{"x":0,"y":0,"vx":0,"vy":0,"active":false},)"
            R"("Ghost":null}})");
}

// The command line refuses such names; a name that still carries a stray byte
// must not throw out of the trace (it ended the run with an abort).
TEST_F(FrameTraceTest, ANameThatIsNotUtf8IsWrittenWithAReplacementCharacter) {
  // The stray byte becomes U+FFFD, written as ef bf bd. The name no longer matches the object Red,
  // so its entry is null.
  const FrameTrace trace({"Red\xff"});
  EXPECT_EQ(trace.Line(engine), "{\"frame\":0,\"scene\":\"Meadow\",\"objects\":{\"Red\xef\xbf\xbd\":null}}");
}

TEST_F(FrameTraceTest, ProbesSupplyVelocityAndLevelState) {
  // Without probes the velocities are zero and the state key is left out.
  FrameTrace trace({"Red"});
  trace.SetVelocityProbe([](const GameObject& go) { return go.name == "Red" ? Vec2{0.5f, -9.75f} : Vec2{}; });
  trace.SetStateProbe([] { return std::string("Won \"3 stars\""); });
  EXPECT_EQ(trace.Line(engine), R"({"frame":0,"scene":"Meadow","state":"Won \"3 stars\"","objects":{)"
                                R"("Red":{"x":1.5,"y":-2,"vx":0.5,"vy":-9.75,"active":true}}})");
}

TEST_F(FrameTraceTest, ActiveSceneShadowsObjectsKeptAcrossLoadsAndDestroyedOnesVanish) {
  GameObject& kept = engine.scenes().persistentScene().CreateGameObject("Red");
  kept.transform().SetPosition({7.0f, 7.0f});
  GameObject& onlyKept = engine.scenes().persistentScene().CreateGameObject("Music");
  const FrameTrace trace({"Red", "Music"});
  // An x of 1.5 is the loaded scene's Red; the kept one would give 7.
  EXPECT_NE(trace.Line(engine).find(R"("Red":{"x":1.5,)"), std::string::npos);
  EXPECT_NE(trace.Line(engine).find(R"("Music":{"x":0,)"), std::string::npos);

  Destroy(onlyKept);
  EXPECT_NE(trace.Line(engine).find(R"("Music":null)"), std::string::npos);  // marked: gone for the trace
}

}  // namespace
}  // namespace engine
