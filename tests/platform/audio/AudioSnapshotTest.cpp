/*
 * Builds small scenes, starts some sources and checks the list of mixer voices that a snapshot
 * derives from them. No frame is stepped, so each snapshot shows the state exactly as the test
 * left it. Voices are matched to sources by instance id, since the order of the list is not relied
 * on where several are present.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSnapshot.h"
#include "platform/audio/AudioSource.h"

namespace {

struct AudioSnapshotTest : ::testing::Test {
  engine::Engine engine;
  // One clip serves all the sources of a test, which also lets the first test check that samples
  // are shared.
  engine::AudioClip clip{"tone", std::vector<float>(44100, 0.5f)};

  // Each source sits on its own object, so the x given here is its position alone and can differ
  // from the others.
  engine::AudioSource& Source(const char* name, float x = 0.0f) {
    engine::GameObject& go = engine.scenes().activeScene().CreateGameObject(name);
    go.transform().SetPosition({x, 0.0f, 0.0f});
    auto& s = go.AddComponent<engine::AudioSource>();
    s.SetClip(&clip);
    return s;
  }
  engine::AudioListener& Listener(float x) {
    engine::GameObject& go = engine.scenes().activeScene().CreateGameObject("ear");
    go.transform().SetPosition({x, 0.0f, 0.0f});
    return go.AddComponent<engine::AudioListener>();
  }
  // Returns a pointer into the given vector, so the vector must outlive it. Null means the source
  // has no voice in the snapshot.
  const engine::AudioMixer::VoiceState* VoiceOf(const std::vector<engine::AudioMixer::VoiceState>& voices,
                                                const engine::AudioSource& s) {
    for (const auto& v : voices)
      if (v.id == s.InstanceId()) return &v;
    return nullptr;
  }
};

// There is no listener in this scene, yet the playing source still yields a voice.
TEST_F(AudioSnapshotTest, OnlyPlayingUnpausedSourcesAreHeard) {
  auto& playing = Source("playing");
  auto& paused = Source("paused");
  auto& stopped = Source("stopped");
  playing.Play();
  paused.Play();
  paused.Pause();
  (void)stopped;
  const auto voices = engine::AudioSnapshot::Take(engine);
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].id, playing.InstanceId());
  EXPECT_EQ(voices[0].pcm, clip.pcm()) << "the samples are shared, not copied";
}

TEST_F(AudioSnapshotTest, GainComesFromVolumeMuteAndTheListener) {
  auto& loud = Source("loud");
  auto& muted = Source("muted");
  loud.volume = 0.5f;
  muted.mute = true;
  Listener(0.0f).volume = 0.5f;
  loud.Play();
  muted.Play();
  const auto voices = engine::AudioSnapshot::Take(engine);
  // Source volume times listener volume: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(VoiceOf(voices, loud)->gain, 0.25f);
  EXPECT_FLOAT_EQ(VoiceOf(voices, muted)->gain, 0.0f) << "muted voices stay, silent, so they keep their place";
}

TEST_F(AudioSnapshotTest, SpatialSourcesPanByTheirOffsetFromTheEnabledListener) {
  // With the enabled listener at x 4 the offset is exactly minus kPanDistance, the point where pan
  // reaches full left, -1.
  auto& left = Source("left", 4.0f - engine::AudioSnapshot::kPanDistance);
  // Far to the right of both listeners, so any panning of a source left at its default blend would
  // show.
  auto& flat = Source("flat", 100.0f);
  left.spatialBlend = 1.0f;
  left.Play();
  flat.Play();
  engine::AudioListener& off = Listener(-50.0f);
  off.SetEnabled(false);  // a disabled listener hears nothing; the next one counts
  Listener(4.0f);
  const auto voices = engine::AudioSnapshot::Take(engine);
  EXPECT_FLOAT_EQ(VoiceOf(voices, left)->pan, -1.0f);
  EXPECT_FLOAT_EQ(VoiceOf(voices, flat)->pan, 0.0f) << "a 2D source is never panned";
}

}  // namespace
