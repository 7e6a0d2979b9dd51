#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSnapshot.h"
#include "platform/audio/AudioSource.h"
#include "game/GameRegistration.h"
#include "platform/audio/ClipLibrary.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // the device's buffer
constexpr int kSources = 32;

// Runs one second's worth of work per iteration and reports the share of one
// core it took, in percent.
template <class Work>
void MeasureCoreFraction(benchmark::State& state, Work&& oneSecond) {
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    oneSecond();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["core_percent"] = state.iterations() ? 100.0 * seconds / static_cast<double>(state.iterations()) : 0.0;
}

// Voices of 32 playing sources over every clip of the library, each looping at its own offset.
std::vector<engine::AudioMixer::VoiceState> ThirtyTwoVoices() {
  const auto names = engine::ClipLibrary::Names();
  std::vector<engine::AudioMixer::VoiceState> voices;
  for (int i = 0; i < kSources; ++i) {
    const engine::AudioClip* clip = engine::ClipLibrary::Get(names[static_cast<size_t>(i) % names.size()]);
    engine::AudioMixer::VoiceState v;
    v.id = static_cast<uint64_t>(i + 1);
    v.pcm = clip->pcm();
    v.sampleRate = clip->sampleRate();
    v.position = (i * 997) % clip->sampleCount();
    v.serial = 1;
    v.gain = 0.5f;
    v.pan = static_cast<float>(i % 5 - 2) * 0.4f;
    v.loop = true;
    voices.push_back(v);
  }
  return voices;
}

// One second of output with 32 playing sources, in device-sized buffers, with
// the once-per-frame hand-over from the main thread. Goal: core_percent under 5
// (the share of one core that a second of sound costs).
void BM_MixOneSecondOf32Sources(benchmark::State& state) {
  engine::AudioMixer mixer(kRate);
  const auto voices = ThirtyTwoVoices();
  std::vector<float> buffer(static_cast<size_t>(kBufferFrames) * engine::AudioMixer::kChannels);
  int framesSinceCommit = 0;
  MeasureCoreFraction(state, [&] {
    for (int done = 0; done < kRate; done += kBufferFrames) {
      if (framesSinceCommit <= 0) {
        mixer.Commit(voices);
        framesSinceCommit += kRate / 60;
      }
      mixer.Render(buffer);
      framesSinceCommit -= kBufferFrames;
      benchmark::DoNotOptimize(buffer.data());
    }
  });
}
BENCHMARK(BM_MixOneSecondOf32Sources)->Unit(benchmark::kMillisecond);

// The main thread's share: a second's worth (60 frames) of snapshots of 32
// playing sources among 500 silent objects. Goal with the mix: under 5 together.
void BM_SnapshotOneSecondOf32Sources(benchmark::State& state) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes().activeScene();
  for (int i = 0; i < 500; ++i) scene.CreateGameObject("prop");
  const auto names = engine::ClipLibrary::Names();
  for (int i = 0; i < kSources; ++i) {
    auto& s = scene.CreateGameObject("speaker").AddComponent<engine::AudioSource>();
    s.SetClip(engine::ClipLibrary::Get(names[static_cast<size_t>(i) % names.size()]));
    s.loop = true;
    s.Play();
  }
  engine::AudioMixer mixer(kRate);
  MeasureCoreFraction(state, [&] {
    for (int frame = 0; frame < 60; ++frame) mixer.Commit(engine::AudioSnapshot::Take(engine));
  });
}
BENCHMARK(BM_SnapshotOneSecondOf32Sources)->Unit(benchmark::kMillisecond);

// Synthesis of every clip the game uses, as a start-up would. Goal: under 150 ms.
void BM_SynthesizeClipLibrary(benchmark::State& state) {
  const auto names = engine::ClipLibrary::Names();
  for (auto _ : state)
    for (std::string_view name : names) benchmark::DoNotOptimize(engine::ClipLibrary::Render(*engine::ClipLibrary::Find(name)));
  state.counters["clips"] = static_cast<double>(names.size());
}
BENCHMARK(BM_SynthesizeClipLibrary)->Unit(benchmark::kMillisecond);

// Each recipe on its own, to find the one that eats the budget.
void BM_SynthesizeClip(benchmark::State& state) {
  const std::string_view name = engine::ClipLibrary::Names()[static_cast<size_t>(state.range(0))];
  const auto* recipe = engine::ClipLibrary::Find(name);
  for (auto _ : state) benchmark::DoNotOptimize(engine::ClipLibrary::Render(*recipe));
  state.SetLabel(std::string(name));
}
// Read while benchmarks register, which may come before BenchContent.cpp's registration.
int RecipeCount() {
  RegisterGameContent();
  return static_cast<int>(engine::ClipLibrary::Names().size());
}
BENCHMARK(BM_SynthesizeClip)
    ->DenseRange(0, RecipeCount() - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
