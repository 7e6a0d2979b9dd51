// Picture cost of a level-sized scene drawn headless into the software target
// (the screenshot path): 300 sprites, 20 lines, 3 particle systems at 1280x720.
// The time per iteration is one picture. BuildDrawLists is the platform-free
// part of it (collecting renderers and emitting triangles); ArtLibrary is the
// one-off cost of drawing every picture of the art library at start.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureLibrary.h"
#include "art/ArtLibrary.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const char* const kSprites[] = {"coin", "saw", "spike", "box", "heart", "ball_red", "ball_blue", "forest/platform",
                                "spider", "cage", "key_red", "key_blue", "portal_a", "mirror", "spring"};

// A level's worth of renderers on a 32 x 18 view: terrain strips, pickups and
// props (some turning), beams and threads, and three running effects.
void BuildLevel(Engine& engine) {
  Scene& scene = engine.scenes().activeScene();
  scene.CreateGameObject("Camera").AddComponent<Camera>().orthographicSize = 9.0f;
  auto sprite = [&scene](const char* art, Vec2 at, float turn) -> SpriteRenderer& {
    GameObject& go = scene.CreateGameObject(art);
    go.transform().SetPosition(at);
    go.transform().SetRotation(turn);
    auto& s = go.AddComponent<SpriteRenderer>();
    s.sprite = art;
    return s;
  };
  sprite("forest/background", {-8, 0}, 0).transform().SetLocalScale({1, 2, 1});
  sprite("forest/background", {8, 0}, 0).transform().SetLocalScale({1, 2, 1});
  for (int i = 0; i < 8; ++i) {
    SpriteRenderer& ground = sprite("forest/ground", {-14.0f + 4.0f * i, -8.0f + (i % 3) * 2.0f}, 0);
    ground.drawMode = SpriteDrawMode::Tiled;
    ground.size = {4.0f, 2.0f};
  }
  for (int i = 0; i < 290; ++i) {
    const Vec2 at{-15.0f + static_cast<float>(i % 29) * 1.05f, -6.0f + static_cast<float>(i / 29) * 1.4f};
    sprite(kSprites[i % std::size(kSprites)], at, (i % 4 == 0) ? 7.0f * static_cast<float>(i) : 0.0f);
  }
  for (int i = 0; i < 20; ++i) {
    auto& line = scene.CreateGameObject("Beam").AddComponent<LineRenderer>();
    const float x = -15.0f + 1.5f * static_cast<float>(i);
    line.positions = {{x, -8, 0}, {x + 0.8f, 0, 0}, {x, 8, 0}};
    line.width = 0.2f;
    line.texture = i % 2 == 0 ? "line/laser" : "line/thread";
    line.textureScale = {12.0f, 1.0f};
  }
  for (const char* preset : {"Fireworks", "FanAir", "MagnetSparkle"}) {
    auto& fx = scene.CreateGameObject(preset).AddComponent<ParticleSystem>();
    fx.ApplyPreset(preset);
    fx.settings.looping = true;
    fx.settings.stopAction = ParticleStopAction::None;
    fx.Play();
  }
  engine.StepFrames(120);  // effects at their steady state
}

void BM_DrawLevelScene(benchmark::State& state) {
  Engine engine;
  BuildLevel(engine);
  std::string error;
  std::unique_ptr<OffscreenRenderer> target = OffscreenRenderer::Create(kWidth, kHeight, error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  target->Draw(engine);  // uploads every texture once
  for (auto _ : state) {
    target->Draw(engine);
    benchmark::DoNotOptimize(target->ReadPixels().pixels.data());
  }
}
BENCHMARK(BM_DrawLevelScene)->Unit(benchmark::kMillisecond);

void BM_BuildDrawLists(benchmark::State& state) {
  Engine engine;
  BuildLevel(engine);
  RenderFrame frame;
  for (auto _ : state) {
    frame.Build(engine, kWidth, kHeight);
    benchmark::DoNotOptimize(frame.world.vertices().data());
  }
  state.counters["triangles"] = static_cast<double>(frame.world.indices().size() / 3);
  state.counters["commands"] = static_cast<double>(frame.world.commands().size());
}
BENCHMARK(BM_BuildDrawLists)->Unit(benchmark::kMicrosecond);

void BM_ArtLibrary(benchmark::State& state) {
  for (auto _ : state) {
    TextureLibrary library;
    art::ArtLibrary::Register(library);
    library.DrawAll();
    benchmark::DoNotOptimize(library.Get(1));
  }
  state.counters["pictures"] = static_cast<double>(art::ArtLibrary::Names().size());
}
BENCHMARK(BM_ArtLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
