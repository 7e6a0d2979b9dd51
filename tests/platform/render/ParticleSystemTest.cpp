/*
 * Runs particle effects frame by frame and checks what they emit, when they finish, how they
 * repeat from a seed, where they are drawn and how presets fill their settings. Most tests start
 * from Burst, change settings, step the engine and read the particle count or a picture. Settings
 * may be changed after Play, since the next frame reads them. A one-shot finishes when its cycle
 * is over and its last particle has died; then it calls onFinished and carries out its stop
 * action. At 60 frames a second, frame counts translate directly into lifetimes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderFrame.h"

namespace engine::test {
namespace {

class ParticleSystemTest : public RenderFixture {
 protected:
  // A one-shot burst of long-lived particles, created awake (so it plays at once).
  ParticleSystem& Burst(int count, float lifetime = 10.0f, ParticleStopAction stop = ParticleStopAction::None) {
    auto& ps = Object({}, "Effect").AddComponent<ParticleSystem>();
    ps.settings.bursts = {{0.0f, count}};
    ps.settings.duration = 0.1f;
    // Both ends of the range are equal, so each particle of the burst dies at the same age and the
    // tests can work out the frame.
    ps.settings.startLifetime = {lifetime, lifetime};
    ps.settings.stopAction = stop;
    ps.Play();  // settings changed after it woke
    return ps;
  }

  void Frames(int n) { engine.StepFrames(n); }
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountsOnTimeUpToTheCap) {
  struct Case {
    const char* name;
    std::vector<ParticleBurst> bursts;
    int maxParticles;
    int afterOneFrame, afterOneSecond;
  };
  const std::vector<Case> cases = {
      {"one burst at the start", {{0.0f, 12}}, 200, 12, 12},
      {"capped", {{0.0f, 50}}, 20, 20, 20},
      {"a second burst half-way", {{0.5f, 7}, {0.0f, 10}}, 200, 10, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with an empty burst; the case's own values are filled in while the system is already
    // playing.
    ParticleSystem& ps = Burst(0);
    ps.settings.bursts = c.bursts;
    ps.settings.duration = 1.0f;
    ps.settings.maxParticles = c.maxParticles;
    Frames(1);
    EXPECT_EQ(ps.particleCount(), c.afterOneFrame);
    Frames(60);
    // Nothing has died yet, as particles live 10 seconds. The last case lists its later burst
    // first, so list order must not matter: 10 at the start and 7 at half a second make 17. The
    // capped case asks for 50 and stays at 20.
    EXPECT_EQ(ps.particleCount(), c.afterOneSecond);
    // The next case makes another effect in the same scene, so this one is switched off first.
    ps.gameObject().SetActive(false);
  }
}

TEST_F(ParticleSystemTest, RateEmitsSteadilyWhileTheCycleRuns) {
  ParticleSystem& ps = Burst(0);
  ps.settings.rateOverTime = 30.0f;
  ps.settings.duration = 2.0f;
  Frames(60);
  EXPECT_NEAR(ps.particleCount(), 30, 1);
  Frames(120);
  // Three seconds have run, but the cycle lasts two: 2 x 30 = 60, not 90. The 10-second lifetime
  // keeps the early particles in the count.
  EXPECT_NEAR(ps.particleCount(), 60, 1);  // emission stopped with the cycle
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());  // its particles still live
}

TEST_F(ParticleSystemTest, AOneShotReportsOnceWhenItsLastParticleDiesThenDoesItsStopAction) {
  for (ParticleStopAction stop : {ParticleStopAction::None, ParticleStopAction::Disable, ParticleStopAction::Destroy}) {
    SCOPED_TRACE(static_cast<int>(stop));
    ParticleSystem& ps = Burst(8, 0.5f, stop);
    int finished = 0;
    ps.onFinished = [&finished] { ++finished; };
    // The Ref turns false once the object is destroyed, so it can still be asked after the Destroy
    // action, when ps must no longer be used.
    const Ref<GameObject> effect(ps.gameObject());
    Frames(20);
    // 20 frames are a third of a second, short of the 0.5-second life, so neither the report nor
    // the stop action is due.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(ps.particleCount(), 8);
    Frames(20);  // 40 frames: past the half-second life
    EXPECT_EQ(finished, 1);
    switch (stop) {
      case ParticleStopAction::None:
        EXPECT_FALSE(ps.isPlaying());
        EXPECT_TRUE(effect->activeSelf());
        // With None the effect stays active after finishing, so the test switches it off itself.
        effect->SetActive(false);
        break;
      case ParticleStopAction::Disable: EXPECT_FALSE(effect->activeSelf()); break;
      case ParticleStopAction::Destroy: EXPECT_FALSE(effect); break;
    }
    // Half a second more shows that the report is not repeated.
    Frames(30);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(ParticleSystemTest, ALoopingSystemFinishesOnlyAfterItIsStopped) {
  ParticleSystem& ps = Burst(5, 0.3f, ParticleStopAction::Disable);
  ps.settings.looping = true;
  ps.settings.duration = 0.5f;
  // 300 frames are 5 seconds, or ten cycles. Without looping the system would have finished early
  // on and switched its object off.
  Frames(300);
  EXPECT_TRUE(ps.gameObject().activeSelf());
  EXPECT_GT(ps.particleCount(), 0);
  // Particles still alive have at most 0.3 seconds, or 18 frames, left, so the 30 frames below are
  // enough for the last to die and Disable to act.
  ps.Stop();
  Frames(30);
  EXPECT_FALSE(ps.gameObject().activeSelf());
}

TEST_F(ParticleSystemTest, AnEffectSwitchedOnAgainReplays) {
  ParticleSystem& ps = Burst(6, 0.2f, ParticleStopAction::Disable);
  Frames(30);
  ASSERT_FALSE(ps.gameObject().activeSelf());
  // No call to Play here: activating the object is enough to start the burst from the beginning.
  ps.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 6);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  // Builds a new engine for each call, so the random numbers start from the seed and nothing
  // carries over from an earlier run. Ten frames are well under the shortest life of 0.9 seconds,
  // so the lists compare all 44 particles.
  auto run = [](uint64_t seed) {
    EngineOptions options;
    options.seed = seed;
    Engine e(options);
    auto& ps = e.scenes().activeScene().CreateGameObject("Effect").AddComponent<ParticleSystem>();
    ps.settings.bursts = {{0.0f, 44}};  // a firework: every particle draws its speed and direction
    ps.settings.duration = 0.1f;
    ps.settings.startLifetime = {0.9f, 1.4f};
    ps.settings.startSpeed = {2.5f, 4.5f};
    ps.Play();
    e.StepFrames(10);
    std::vector<float> xs;
    for (const auto& p : ps.particles()) xs.push_back(p.position.x);
    return xs;
  };
  EXPECT_EQ(run(7), run(7));
  // Without this, a system that ignored its seed would pass the line above.
  EXPECT_NE(run(7), run(8));
}

// Motion is only made before a picture: a run that draws at a few frames
// must show, and finish, exactly as one that draws every frame. The dust is
// World (born where the moving system is), falls with drag and spins; the
// unseen stretch outlasts the step log.
TEST(ParticleVisibility, ParticlesDrawnAtFewFramesEqualParticlesDrawnEveryFrame) {
  // One engine with a looping and a one-shot effect, built the same way each time. The burst's
  // object destroys itself when it finishes, so the test looks it up by name rather than through
  // the pointer.
  struct Run {
    Engine engine{EngineOptions{}};
    ParticleSystem* dust = nullptr;
    ParticleSystem* burst = nullptr;
    RenderFrame frame;
    Run() {
      Scene& scene = engine.scenes().activeScene();
      scene.CreateGameObject("Camera").AddComponent<Camera>();
      dust = &scene.CreateGameObject("Dust").AddComponent<ParticleSystem>();
      dust->settings.looping = true;
      dust->settings.rateOverTime = 40.0f;
      dust->settings.startLifetime = {0.3f, 6.0f};  // some outlive the step log
      dust->settings.startRotation = {0.0f, 90.0f};
      dust->settings.angularVelocity = {-200.0f, 200.0f};
      dust->settings.gravity = {0.0f, -3.0f};
      dust->settings.drag = 0.7f;
      dust->settings.simulationSpace = ParticleSpace::World;
      dust->Play();
      burst = &scene.CreateGameObject("Burst").AddComponent<ParticleSystem>();
      burst->settings.bursts = {{0.0f, 30}};
      burst->settings.startLifetime = {0.5f, 2.0f};
      burst->settings.stopAction = ParticleStopAction::Destroy;
      burst->Play();
    }
    void Step(int n, bool draw) {
      // Position and time scale depend on the frame number alone, so both runs get the same input
      // whether they draw or not.
      dust->transform().SetPosition(Vec2{0.05f * static_cast<float>(n), 0.0f});
      // Frames 1, 2 and 3 run at 0.75, 1.0 and 0.5, then the pattern repeats. Catching up with one
      // uniform step length would therefore give different particles.
      engine.time().SetTimeScale(0.5f + 0.25f * static_cast<float>(n % 3));  // steps of three lengths
      engine.Step();
      if (draw) frame.Build(engine, 200, 100);
    }
  };
  // Compares floats exactly, without a tolerance: a run that catches up must reach the very same
  // values, not close ones.
  auto same = [](const ParticleSystem::Particle& a, const ParticleSystem::Particle& b) {
    return a.position == b.position && a.velocity == b.velocity && a.rotation == b.rotation && a.age == b.age &&
           a.size == b.size && a.color == b.color;
  };
  Run always, seldom;
  // Covers neighbouring frames, a gap of 36 frames and one of 359.
  const std::vector<int> seen = {3, 4, 40, 41, 400};  // 41 to 400: past the step log
  int burstGoneAlways = -1, burstGoneSeldom = -1;
  for (int frame = 1; frame <= 400; ++frame) {
    const bool drawSeldom = std::find(seen.begin(), seen.end(), frame) != seen.end();
    always.Step(frame, true);
    seldom.Step(frame, drawSeldom);
    // Looked up before the early continue below, so the disappearance is recorded on its true
    // frame even when that frame is not drawn.
    if (burstGoneAlways < 0 && !always.engine.scenes().activeScene().Find("Burst")) burstGoneAlways = frame;
    if (burstGoneSeldom < 0 && !seldom.engine.scenes().activeScene().Find("Burst")) burstGoneSeldom = frame;
    if (!drawSeldom) continue;
    SCOPED_TRACE("frame " + std::to_string(frame));
    // Must hold before the comparison below, whose std::equal takes no end for the second range
    // and would read past it if that were shorter.
    ASSERT_EQ(seldom.dust->particleCount(), always.dust->particleCount());
    // Two empty systems would compare equal and prove nothing.
    ASSERT_GT(always.dust->particleCount(), 0);
    EXPECT_TRUE(std::equal(seldom.dust->particles().begin(), seldom.dust->particles().end(),
                           always.dust->particles().begin(), same));
    const auto& a = always.frame.world.vertices();
    const auto& b = seldom.frame.world.vertices();
    // This form of std::equal is given both ends, so a differing number of vertices fails as well.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DrawVertex& x, const DrawVertex& y) {
      return x.position == y.position && x.color == y.color;
    }));
  }
  EXPECT_GT(burstGoneAlways, 0);
  EXPECT_EQ(burstGoneSeldom, burstGoneAlways);  // a one-shot finishes on the same frame unseen
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindWhenTheSystemMovesLocalOnesFollow) {
  for (ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
    ParticleSystem& ps = Burst(1);
    ps.settings.startSpeed = {0, 0};
    ps.settings.startSize = {1, 1};
    ps.settings.startColors = {Color(1, 0, 0)};
    ps.settings.simulationSpace = space;
    ps.transform().SetPosition({-4, 0, 0});
    ps.Play();
    Frames(1);
    // Moved after the particle was born at x = -4 and with no further step. The World particle
    // stays at -4 and the Local one shows at 4, so only one of the two spots is red.
    ps.transform().SetPosition({4, 0, 0});
    const Image shot = Shot();
    const bool world = space == ParticleSpace::World;
    EXPECT_TRUE(Near(At(shot, {-4, 0}), world ? kRed : kNavy));
    EXPECT_TRUE(Near(At(shot, {4, 0}), world ? kNavy : kRed));
    // Otherwise the World particle would still be red at -4 in the next picture, where the Local
    // case expects background.
    ps.gameObject().SetActive(false);
  }
}

TEST_F(ParticleSystemTest, PresetsLoadByNameAndFieldsAfterThemInAFileOverride) {
  ParticleSettings sparks;  // a preset as the game adds them
  sparks.bursts = {{0.0f, 40}};
  sparks.stopAction = ParticleStopAction::Destroy;
  ParticlePresets::Add("Sparks", sparks);
  ParticleSystem& ps = Burst(3);
  EXPECT_FALSE(ps.ApplyPreset("NoSuchEffect"));
  // An unknown name returns false and leaves the settings as they were, still with the 3 from
  // Burst.
  EXPECT_EQ(ps.settings.bursts[0].count, 3);
  EXPECT_TRUE(ps.ApplyPreset("Sparks"));
  EXPECT_EQ(ps.settings.bursts[0].count, ParticlePresets::Find("Sparks")->bursts[0].count);

  // Needed before the load, so that the type name in the scene file can be turned into a
  // component.
  RegisterRenderComponents();
  const auto root = std::filesystem::temp_directory_path() / "twinroll_particle_fixture";
  std::filesystem::create_directories(root / "scenes");
  // The stream is a temporary, so it is closed and the file complete when this statement ends,
  // before the scene is loaded.
  std::ofstream(root / "scenes" / "Effects.json") << R"({"objects": [{"name": "Fx", "components": [
      {"type": "ParticleSystem", "preset": "Sparks", "looping": true, "stopAction": "None"}]}]})";
  EngineOptions options;
  options.assetRoot = root.string();
  Engine loaded(options);
  ASSERT_TRUE(loaded.scenes().LoadSceneNow("Effects")) << loaded.scenes().lastError();
  const auto* fx = loaded.scenes().activeScene().Find("Fx")->GetComponent<ParticleSystem>();
  EXPECT_TRUE(fx->settings.looping);
  // The preset says Destroy and the file says None, and the file wins. The bursts are not in the
  // file, so they keep the preset's count of 40.
  EXPECT_EQ(fx->settings.stopAction, ParticleStopAction::None);
  EXPECT_EQ(fx->settings.bursts[0].count, ParticlePresets::Find("Sparks")->bursts[0].count);
  std::filesystem::remove_all(root);

  // Adding a name again replaces its settings and keeps one entry.
  sparks.bursts[0].count = 41;
  ParticlePresets::Add("Sparks", sparks);
  EXPECT_EQ(ParticlePresets::Find("Sparks")->bursts[0].count, 41);
  const auto names = ParticlePresets::Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Sparks"), 1);
}

}  // namespace
}  // namespace engine::test
