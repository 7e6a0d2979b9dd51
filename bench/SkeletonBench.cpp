// Frame cost of the two balls' skeletons (20 bones each): advancing both
// animation states, posing, and emitting their triangles, as one frame does.
// Goal: under 0.1 ms per frame. Also the start-up cost of generating the ball
// skeleton from its skin description (goal: well under 50 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "characters/looks/BallAnimationNames.h"

namespace {

constexpr float kFrame = engine::Time::kFrameStep;

engine::SkeletonData* LoadBall(engine::data::AssetDatabase& assets) {
  engine::RegisterSkeletonComponents();
  engine::SkeletonLoader::RegisterLoader(assets);
  return assets.Load<engine::SkeletonData>("skeletons/ball");
}

// A ball as a level shows it: its skin, an idle chain on track 0 and, for an
// Included skin, the showcase loop on track 3.
engine::SkeletonAnimation& MakeBall(engine::Engine& e, engine::SkeletonData& data, const std::string& skin) {
  auto& view = e.scenes().activeScene().CreateGameObject("ball").AddComponent<engine::SkeletonAnimation>();
  view.skeletonData = &data;
  view.initialSkinName = skin + "_1";
  view.Initialize();
  view.SetAnimation(0, looks::BallAnimationNames::kIdles[0], false);
  view.SetAnimation(3, looks::BallAnimationNames::Premium(skin), true);
  view.AddCompleteListener([&view](const engine::TrackEntry& entry) {
    if (entry.trackIndex() == 0) view.SetAnimation(0, looks::BallAnimationNames::kIdles[1], false);
  });
  return view;
}

void BM_TwoBallSkeletons_UpdateAndDraw(benchmark::State& state) {
  engine::Engine e;
  engine::SkeletonData* data = LoadBall(e.assets());
  if (!data) return state.SkipWithError(e.assets().lastError().c_str());
  engine::SkeletonAnimation& red = MakeBall(e, *data, "10");
  engine::SkeletonAnimation& blue = MakeBall(e, *data, "12");
  engine::DrawList list;
  const engine::RenderView view;
  for (auto _ : state) {
    red.Advance(kFrame);
    blue.Advance(kFrame);
    list.Clear();
    red.Emit(list, view);
    blue.Emit(list, view);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["bones"] = static_cast<double>(data->bones.size());
  state.counters["vertices"] = static_cast<double>(list.vertices().size());
}
BENCHMARK(BM_TwoBallSkeletons_UpdateAndDraw)->Unit(benchmark::kMicrosecond);

// What the first "@skeletons/ball" reference costs: read the description,
// generate 80 skins and their animations, parse and tessellate them.
void BM_GenerateBallSkeleton(benchmark::State& state) {
  for (auto _ : state) {
    engine::data::AssetDatabase assets;
    benchmark::DoNotOptimize(LoadBall(assets));
  }
}
BENCHMARK(BM_GenerateBallSkeleton)->Unit(benchmark::kMillisecond);

}  // namespace
