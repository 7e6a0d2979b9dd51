// What a run pays before its first frame: registering the components, drawing
// the pictures the title and showcase scenes name, synthesizing every clip
// (what ClipLibrary::Preload does), generating the ball skeleton and loading
// the start scene. Goal: BM_StartUp under 300 ms; each step also on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/data/AssetDatabase.h"
#include "platform/object/SceneManager.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/TextureLibrary.h"
#include "art/ArtLibrary.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/ui/UiArt.h"

namespace {

constexpr const char* kStartScene = "Title";
const char* const kPictureScenes[] = {"Title", "Showcase UI"};

void RegisterEverything() {
  RegisterGameComponents();
  engine::RegisterRenderComponents();
  engine::RegisterSkeletonComponents();
}

void AddRecipes(engine::TextureLibrary& library) {
  art::ArtLibrary::Register(library);
  engine::ui::UiArt::Register(library);
}

// Every quoted word of the scene files that names a picture.
const std::vector<std::string>& ScenePictures() {
  static const std::vector<std::string> names = [] {
    engine::TextureLibrary library;
    AddRecipes(library);
    std::vector<std::string> out;
    const std::regex quoted("\"([A-Za-z0-9_/]+)\"");
    for (const char* scene : kPictureScenes) {
      std::ifstream file(engine::data::AssetDatabase::DefaultRoot() + "/scenes/" + scene + ".json");
      std::stringstream text;
      text << file.rdbuf();
      const std::string s = text.str();
      for (std::sregex_iterator it(s.begin(), s.end(), quoted), end; it != end; ++it) {
        const std::string name = (*it)[1];
        if (library.Has(name) && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
      }
    }
    return out;
  }();
  return names;
}

// A library of its own each time, since the global one draws a picture only once per process.
void DrawScenePictures() {
  engine::TextureLibrary library;
  AddRecipes(library);
  for (const std::string& name : ScenePictures()) benchmark::DoNotOptimize(library.Find(name));
}

// Preload's work without its cache, so every iteration pays it.
void SynthesizeClips() {
  for (std::string_view name : engine::ClipLibrary::Names())
    benchmark::DoNotOptimize(engine::ClipLibrary::Render(*engine::ClipLibrary::Find(name)));
}

void GenerateBallSkeleton() {
  engine::data::AssetDatabase assets;
  engine::SkeletonLoader::RegisterLoader(assets);
  benchmark::DoNotOptimize(assets.Load<engine::SkeletonData>("skeletons/ball"));
}

void LoadStartScene() {
  engine::Engine e;
  benchmark::DoNotOptimize(e.scenes().LoadSceneNow(kStartScene));
}

void StartUp() {
  RegisterEverything();
  DrawScenePictures();
  SynthesizeClips();
  GenerateBallSkeleton();
  LoadStartScene();
}

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) StartUp();
  state.counters["pictures"] = static_cast<double>(ScenePictures().size());
  state.counters["clips"] = static_cast<double>(engine::ClipLibrary::Names().size());
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_StartUpStep(benchmark::State& state, void (*step)()) {
  for (auto _ : state) step();
}
BENCHMARK_CAPTURE(BM_StartUpStep, register, &RegisterEverything)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpStep, pictures, &DrawScenePictures)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpStep, clips, &SynthesizeClips)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpStep, ball_skeleton, &GenerateBallSkeleton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpStep, title_scene, &LoadStartScene)->Unit(benchmark::kMillisecond);

}  // namespace
