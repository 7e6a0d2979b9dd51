/*
 * Checks that EffectPool hands out copies of a template, reuses a copy once it has played, and
 * keeps the copies of different templates apart. Puff builds a short particle template and Spawn
 * turns it into a playing copy. Stepping 30 frames lets the copy finish, so the order of spawns
 * and steps decides which copies are free.
 */
#include <gtest/gtest.h>

#include "level/EffectPool.h"
#include "platform/app/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderComponents.h"

namespace {

// Two switched-off templates of a short puff that destroys itself once played.
struct EffectPoolTest : ::testing::Test {
  EffectPoolTest() { engine::RegisterRenderComponents(); }

  engine::Ref<engine::Object> Puff(const char* name) {
    engine::GameObject& go = scene.CreateGameObject(name);
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.settings.bursts = {{0.0f, 3}};
    ps.settings.duration = 0.1f;
    // A burst at time 0 with lives of 0.2 s is over well within the 0.5 s that 30 frames take.
    ps.settings.startLifetime = {0.2f, 0.2f};
    // The pool has to counter this on its copies: the first test expects a played copy to be
    // switched off, not destroyed.
    ps.settings.stopAction = engine::ParticleStopAction::Destroy;
    go.SetActive(false);
    return engine::Ref<engine::Object>(&go);
  }

  engine::Engine engine;
  // Bound to the engine's active scene, so the engine must be declared first.
  engine::Scene& scene = engine.scenes().activeScene();
  EffectPool pool;
};

TEST_F(EffectPoolTest, APlayedCopyIsSwitchedOffAndReusedWhereTheNextSpawnIs) {
  const engine::Ref<engine::Object> puff = Puff("Puff");
  engine::GameObject* first = pool.Spawn(puff, scene, {1, 0, 0});
  engine::GameObject* second = pool.Spawn(puff, scene, {2, 0, 0});
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second) << "a copy still playing is not taken";
  engine.StepFrames(30);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(first->IsDestroying()) << "played, it waits for the next spawn";

  engine::GameObject* again = pool.Spawn(puff, scene, {5, 0, 0});
  EXPECT_TRUE(again == first || again == second);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform().position().x, 5.0f);
  engine.Step();
  EXPECT_EQ(again->GetComponent<engine::ParticleSystem>()->particleCount(), 3) << "it plays anew";
  EXPECT_EQ(pool.size(), 2u);
}

TEST_F(EffectPoolTest, AnotherTemplateOrAnAbsentOneNeverTakesACopy) {
  const engine::Ref<engine::Object> puff = Puff("Puff"), dust = Puff("Dust");
  engine::GameObject* p = pool.Spawn(puff, scene, {});
  engine.StepFrames(30);
  engine::GameObject* d = pool.Spawn(dust, scene, {});
  ASSERT_TRUE(p && d);
  EXPECT_NE(p, d);
  // A prefix test, as a copy's name may have more after the template's.
  EXPECT_EQ(d->name.rfind("Dust", 0), 0u);
  EXPECT_EQ(pool.Spawn(engine::Ref<engine::Object>(), scene, {}), nullptr);
  EXPECT_EQ(pool.size(), 2u);
}

}  // namespace
