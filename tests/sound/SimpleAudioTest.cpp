/*
 * Exercises a single sound source wrapper: when it starts, when it reports its end and when it
 * switches its object off. The fixture gives each test one speaker marked as interface audio, and
 * a counter that its completion callback raises. Clip lengths are known in frames, 15 for the
 * short one and 60 for the long one, so tests step the engine and compare exact frame counts. The
 * sound switches are static settings that reach the speaker through events, and so they take
 * effect in the middle of a clip.
 */
#include "sound/SoundFixture.h"

namespace {

struct SimpleAudioTest : SoundFixture {
  SimpleAudio* audio = nullptr;
  int completed = 0;

  void SetUp() override {
    SoundFixture::SetUp();
    // The interface flag matters for the tests below: Stop switches the object off for such a
    // source and leaves an unflagged one on.
    audio = &MakeAudio(scene(), "speaker", /*uiAudio=*/true);
  }
  engine::AudioSource& source() { return SourceOf(*audio); }
  std::function<void()> Count() {
    return [this] { ++completed; };
  }
};

// The callback has to run while the object is still active, and the object must be off by the end
// of that same frame. Swapping the two would hand the source back to its pool before the caller
// has finished with it.
TEST_F(SimpleAudioTest, OneShotCallsBackAtItsEndThenSwitchesItsObjectOff) {
  audio->Play(&shortClip, false, 0.0f, [this] {
    ++completed;
    EXPECT_TRUE(audio->gameObject().activeSelf()) << "the callback comes before the object is handed back";
  });
  EXPECT_TRUE(source().isPlaying());
  EXPECT_EQ(StepUntil([this] { return completed > 0; }), 15);
  EXPECT_FALSE(audio->gameObject().activeSelf());
  EXPECT_FALSE(source().loop);
}

// The switch mutes a new sound instead of skipping it, so code that waits for the callback goes on
// after the same 15 frames either way.
TEST_F(SimpleAudioTest, WithEffectsOffAOneShotPlaysMutedForItsFullLengthAndStillCallsBack) {
  SoundManager::SetSoundSfx(false);
  audio->Play(&shortClip, false, 0.0f, Count());
  EXPECT_TRUE(source().isPlaying());
  EXPECT_TRUE(source().mute);
  EXPECT_EQ(StepUntil([this] { return completed > 0; }), 15);
}

TEST_F(SimpleAudioTest, EffectsSwitchMutesAndUnmutesAtOnceMidClip) {
  audio->Play(&longClip, false, 0.0f, Count());
  engine.StepFrames(10);
  SoundManager::SetSoundSfx(false);
  EXPECT_TRUE(source().mute);
  EXPECT_TRUE(source().isPlaying());
  engine.StepFrames(10);
  SoundManager::SetSoundSfx(true);
  EXPECT_FALSE(source().mute);
  EXPECT_EQ(source().timeSamples(), 20 * kSamplesPerFrame) << "it ran on while muted";
}

// Half a second is 30 frames. The 60 frozen frames would cover that twice over if the delay ran on
// real time, yet after the thaw the full 30 are still to come.
TEST_F(SimpleAudioTest, DelayCountsGameTimeAndStallsWhileTheGameIsFrozen) {
  audio->Play(&shortClip, false, 0.5f, Count());
  EXPECT_FALSE(source().isPlaying());
  EXPECT_EQ(source().clip(), &shortClip) << "the clip is loaded before the wait";
  engine.time().SetTimeScale(0.0f);
  engine.StepFrames(60);
  EXPECT_FALSE(source().isPlaying());
  engine.time().SetTimeScale(1.0f);
  EXPECT_EQ(StepUntil([this] { return source().isPlaying(); }), 30);
}

// 100 frames are more than six passes of the 15-frame clip, so an end that was wrongly reported at
// a wrap would have been counted.
TEST_F(SimpleAudioTest, LoopKeepsPlayingAndNeverCallsBack) {
  audio->Play(&shortClip, true, 0.0f, Count());
  engine.StepFrames(100);
  EXPECT_TRUE(source().isPlaying());
  EXPECT_TRUE(audio->gameObject().activeSelf());
  EXPECT_EQ(completed, 0);
}

// Five frames fall inside the 30-frame delay in the first round and inside the 15-frame clip in
// the second. The callback holds a shared counter by value, so a late call would still have a
// valid target, and 60 more frames outlast the delay and the clip together.
TEST_F(SimpleAudioTest, DestroyedDuringTheDelayOrThePlayNeverCallsBack) {
  for (float delay : {0.5f, 0.0f}) {
    SCOPED_TRACE(delay);
    auto calls = std::make_shared<int>(0);
    SimpleAudio& doomed = MakeAudio(scene(), "doomed", true);
    doomed.Play(&shortClip, false, delay, [calls] { ++*calls; });
    engine.StepFrames(5);
    engine::Destroy(doomed.gameObject());
    engine.StepFrames(60);
    EXPECT_EQ(*calls, 0);
  }
}

TEST_F(SimpleAudioTest, AudioSourceAloneGoingEndsTheWaitAndCallsBack) {
  // The wrapper lives on: it sees its source gone instead of waiting for ever.
  audio->Play(&longClip, false, 0.0f, Count());
  engine.StepFrames(5);
  // Destroys just the audio source component; its game object and the wrapper stay.
  engine::Destroy(source());
  engine.StepFrames(2);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(audio->gameObject().activeSelf()) << "no source: nothing to stop";
}

TEST_F(SimpleAudioTest, PauseHoldsTheClipAndResumeContinuesIt) {
  audio->Play(&longClip, true, 0.0f);
  engine.StepFrames(10);
  audio->Pause();
  engine.StepFrames(10);
  EXPECT_EQ(source().timeSamples(), 10 * kSamplesPerFrame);
  audio->Resume();
  EXPECT_TRUE(source().isPlaying());
  engine.Step();
  EXPECT_EQ(source().timeSamples(), 11 * kSamplesPerFrame);
}

// A pause set before any clip is loaded holds back both forms of Play, the one that takes a clip
// and the one that takes only the loop flag. Resume does not make up for the held start, so the
// caller has to play again.
TEST_F(SimpleAudioTest, WhilePausedPlayLoadsButDoesNotStart) {
  audio->Pause();
  audio->Play(&shortClip, false, 0.0f, Count());
  EXPECT_FALSE(source().isPlaying());
  EXPECT_EQ(audio->CurrentClip(), &shortClip);
  audio->Play(true);
  EXPECT_FALSE(source().isPlaying());
  audio->Resume();
  EXPECT_FALSE(source().isPlaying()) << "resuming continues a paused clip; this one never started";
}

// The argument is the loop flag. The clip comes from what was set on the source directly, without
// passing through the wrapper.
TEST_F(SimpleAudioTest, PlayWithoutAClipReplaysTheSourcesOwnClip) {
  source().SetClip(&shortClip);
  audio->Play(false);
  EXPECT_TRUE(source().isPlaying());
  EXPECT_FALSE(source().loop);
  EXPECT_EQ(audio->CurrentClip(), &shortClip);
}

TEST_F(SimpleAudioTest, StopSwitchesOffOnlyPooledOrInterfaceSources) {
  for (bool uiAudio : {true, false}) {
    SimpleAudio& a = MakeAudio(scene(), "a", uiAudio);
    a.Play(&longClip, true, 0.0f);
    a.Stop(false);
    EXPECT_FALSE(SourceOf(a).isPlaying());
    EXPECT_FALSE(SourceOf(a).loop);
    EXPECT_EQ(a.gameObject().activeSelf(), !uiAudio);
  }
}

// The flag and the clip are set while the scene is being built, before its components start. No
// step follows the load, so the sound must begin as part of it.
TEST_F(SimpleAudioTest, AutoPlayPlaysTheSourcesClipWhenTheSceneStarts) {
  engine.scenes().RegisterScene("Room", [this](engine::Scene& s, std::string&) {
    SimpleAudio& a = MakeAudio(s, "ambience");
    a.autoPlay = true;
    SourceOf(a).SetClip(&longClip);
    return true;
  });
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Room"));
  EXPECT_TRUE(SourceOf(*scene().Find("ambience")->GetComponent<SimpleAudio>()).isPlaying());
}

// The event is static and outlives every scene, so an entry left behind would call into a
// destroyed object at the next switch change. The sizes are compared with a starting value because
// the fixture's own speaker is already listening. Listening begins as soon as the component is
// added, and the check for its end comes one step after Destroy.
TEST_F(SimpleAudioTest, DestroyedSourcesStopListeningToTheSwitches) {
  const size_t before = SoundManager::OnSfxSettingChange.size();
  SimpleAudio& extra = MakeAudio(scene(), "extra");
  EXPECT_EQ(SoundManager::OnSfxSettingChange.size(), before + 1);
  engine::Destroy(extra.gameObject());
  engine.Step();
  EXPECT_EQ(SoundManager::OnSfxSettingChange.size(), before);
}

}  // namespace
