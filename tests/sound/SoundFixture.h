/*
 * Prepares what sound tests share: a temporary directory for the preferences, clips measured in
 * frames, and static builders that put audio objects into a scene. SetUp registers the sound
 * components and points the shared PreferenceStore at the directory, so a derived fixture has to
 * call it before it builds anything. TearDown undoes the store and the directory.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/PreferenceStore.h"
#include "sound/BgmAudio.h"
#include "sound/SimpleAudio.h"
#include "sound/SoundManager.h"
#include "sound/SoundRegistration.h"
#include "support/EngineSteps.h"

// A real engine with a preference store of its own and clips of known lengths
// (in 1/60 s frames), plus builders for the objects scenes carry.
struct SoundFixture : ::testing::Test, testsupport::EngineSteps<SoundFixture, 2000> {
  // Whole-number division: a rate of 44100 would give 735 samples a frame, and a 15-frame clip
  // 11025 samples, a quarter of a second.
  static constexpr int kSamplesPerFrame = engine::AudioClip::kDefaultSampleRate / 60;

  static engine::AudioClip ClipOfFrames(const char* name, int frames) {
    return engine::AudioClip(name, std::vector<float>(static_cast<size_t>(frames * kSamplesPerFrame), 0.1f));
  }

  std::filesystem::path dir;
  engine::AudioClip shortClip = ClipOfFrames("short", 15);
  engine::AudioClip longClip = ClipOfFrames("long", 60);
  engine::AudioClip menuMusic = ClipOfFrames("menu music", 600);
  engine::AudioClip levelMusic = ClipOfFrames("level music", 600);
  // Declared after the clips, so it is destroyed before them and no source outlives the clip it
  // points to.
  engine::Engine engine;

  void SetUp() override {
    RegisterSoundComponents();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep tests that run side by side apart.
    dir = std::filesystem::temp_directory_path() /
          ("twinroll-sound-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir);
    engine::PreferenceStore::UseDirectory(dir);
  }
  void TearDown() override {
    // Takes the shared store off the directory before the directory is deleted.
    engine::PreferenceStore::UseDirectory({});
    std::filesystem::remove_all(dir);
  }

  engine::Scene& scene() { return engine.scenes().activeScene(); }

  // An object with an audio source and a SimpleAudio wired to it.
  template <class T = SimpleAudio>
  static T& MakeAudio(engine::Scene& scene, const char* name, bool uiAudio = false, engine::Transform* parent = nullptr) {
    engine::GameObject& go = scene.CreateGameObject(name, parent);
    // Added first, so the source is already on the object when T arrives.
    go.AddComponent<engine::AudioSource>();
    T& audio = go.AddComponent<T>();
    audio.uiAudio = uiAudio;
    return audio;
  }

  // A controller with a switched-off pooled-source template beside it.
  template <class T>
  static T& MakeController(engine::Scene& scene) {
    engine::GameObject& go = scene.CreateGameObject("Sound");
    SimpleAudio& sfxTemplate = MakeAudio(scene, "SfxTemplate", /*uiAudio=*/true);
    sfxTemplate.gameObject().SetActive(false);
    T& controller = go.AddComponent<T>();
    controller.sfxPrefab = engine::Ref<engine::Object>(&sfxTemplate);
    return controller;
  }

  static BgmAudio& MakeMusic(engine::Scene& scene) { return MakeAudio<BgmAudio>(scene, "Music"); }

  // The object of c must carry an AudioSource, because the result is dereferenced directly.
  static engine::AudioSource& SourceOf(const engine::Component& c) { return *c.GetComponent<engine::AudioSource>(); }

};
