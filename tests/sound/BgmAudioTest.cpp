/*
 * Checks how background music behaves across scene loads, fades, the music switch and pausing. The
 * fixture registers three small scenes: the start scene holds the one music player, while the menu
 * and the level each hold a controller that asks that player for its own song. The start scene has
 * to load first, since everything else reaches the player through its static instance. Tests
 * either load a scene and let its controller start the music, or call the player directly, and
 * then read the audio source. Playback positions are compared in samples, so a restart or a lost
 * frame shows up as a wrong number.
 */
#include "sound/SoundFixture.h"

#include "sound/SoundGamePlayController.h"
#include "sound/SoundMenuController.h"

namespace {

// A start scene that carries the music source, a menu and a level, each with
// its own controller and music, as the game's scenes are laid out.
struct BgmAudioTest : SoundFixture {
  // The base SetUp runs first because it registers the sound components and points the preferences
  // at an empty directory, and the scenes built below need both. The menu and level builders
  // capture the fixture for the address of its clips, which therefore must live as long as the
  // scenes do.
  void SetUp() override {
    SoundFixture::SetUp();
    engine.scenes().RegisterScene("Start", [](engine::Scene& s, std::string&) {
      MakeMusic(s);
      return true;
    });
    engine.scenes().RegisterScene("Menu", [this](engine::Scene& s, std::string&) {
      MakeController<SoundMenuController>(s).backgroundMusic = &menuMusic;
      return true;
    });
    engine.scenes().RegisterScene("Level 1", [this](engine::Scene& s, std::string&) {
      MakeController<SoundGamePlayController>(s).backgroundMusic = &levelMusic;
      return true;
    });
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Start"));
  }
  BgmAudio& music() { return *BgmAudio::Instance(); }
  engine::AudioSource& musicSource() { return SourceOf(music()); }
};

// The song starts with the menu load itself, before any step. 20 frames in the menu and 20 in the
// level make a position of 40 frames, well inside the 600-frame clip, so a looped or restarted
// song could not give the same number.
TEST_F(BgmAudioTest, MusicSurvivesSceneLoadsAndTheLevelKeepsTheMenusMusic) {
  ASSERT_NE(BgmAudio::Instance(), nullptr);
  EXPECT_FALSE(music().IsPlaying());
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Menu"));
  ASSERT_NE(BgmAudio::Instance(), nullptr) << "the start scene's music source outlives it";
  EXPECT_TRUE(music().IsPlaying());
  EXPECT_EQ(musicSource().clip(), &menuMusic);
  EXPECT_TRUE(musicSource().loop);
  engine.StepFrames(20);
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Level 1"));
  engine.StepFrames(20);
  ASSERT_NE(BgmAudio::Instance(), nullptr);
  EXPECT_EQ(musicSource().clip(), &menuMusic) << "the level's own music is not played";
  EXPECT_TRUE(musicSource().isPlaying());
  EXPECT_EQ(musicSource().timeSamples(), 40 * kSamplesPerFrame) << "never restarted";
}

// Each frame adds 2/60 to the volume, a full fade in half a second. Play takes the first step
// itself, so 9 more frames make 10 steps, or 20/60. The 30 frozen frames add nothing. Another 19
// frames make 29 steps, or 58/60, still below 1, and the thirtieth step reaches it.
TEST_F(BgmAudioTest, FadeInRisesWithScaledTimeAndStallsWhileFrozen) {
  music().Play(&menuMusic, true, 0.0f);
  EXPECT_FLOAT_EQ(musicSource().volume, 2.0f * engine::Time::kFrameStep) << "first step at once";
  engine.StepFrames(9);
  EXPECT_NEAR(musicSource().volume, 20.0f / 60.0f, 1e-4f);
  engine.time().SetTimeScale(0.0f);
  engine.StepFrames(30);
  EXPECT_NEAR(musicSource().volume, 20.0f / 60.0f, 1e-4f);
  engine.time().SetTimeScale(1.0f);
  engine.StepFrames(19);
  EXPECT_LT(musicSource().volume, 1.0f);
  engine.Step();
  EXPECT_FLOAT_EQ(musicSource().volume, 1.0f);
}

// Muting does not pause: 30 audible and 30 muted frames leave the song at frame 60.
TEST_F(BgmAudioTest, MusicSwitchMutesAtOnceMidSongAndUnmutesWhereItIs) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Menu"));
  engine.StepFrames(30);
  SoundManager::SetSoundBgm(false);
  EXPECT_TRUE(musicSource().mute);
  engine.StepFrames(30);
  SoundManager::SetSoundBgm(true);
  EXPECT_FALSE(musicSource().mute);
  EXPECT_TRUE(musicSource().isPlaying());
  EXPECT_EQ(musicSource().timeSamples(), 60 * kSamplesPerFrame);
}

TEST_F(BgmAudioTest, MusicStartedWithTheSwitchOffPlaysMutedAndEffectsSwitchLeavesItAlone) {
  SoundManager::SetSoundBgm(false);
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Menu"));
  EXPECT_TRUE(musicSource().isPlaying());
  EXPECT_TRUE(musicSource().mute);
  SoundManager::SetSoundSfx(true);
  EXPECT_TRUE(musicSource().mute);
}

// 40 frames are more than the 30 a fade-in needs, so both rounds stop from full volume. An
// unforced stop takes its first fade step at once, giving 58/60, and then sinks to 0, while a
// forced one leaves the volume at 1. IsPlaying() reports that music was started, not that it can
// be heard, so it stays true after either stop.
TEST_F(BgmAudioTest, StopFadesOutUnlessForcedAndClearsTheClipEitherWay) {
  for (bool force : {false, true}) {
    SCOPED_TRACE(force);
    music().Play(&menuMusic, true, 0.0f);
    engine.StepFrames(40);
    music().Stop(force);
    EXPECT_EQ(musicSource().clip(), nullptr);
    EXPECT_FALSE(musicSource().loop);
    EXPECT_FLOAT_EQ(musicSource().volume, force ? 1.0f : 1.0f - 2.0f * engine::Time::kFrameStep);
    engine.StepFrames(40);
    EXPECT_FLOAT_EQ(musicSource().volume, force ? 1.0f : 0.0f);
    EXPECT_TRUE(music().IsPlaying()) << "started stays set";
  }
}

// When the second Play comes, the fade-out has taken 11 of its 30 steps. If it kept running beside
// the new fade-in, it would pull the volume down and end by stopping the new song.
TEST_F(BgmAudioTest, AFreshFadeTakesOverFromOneStillRunning) {
  music().Play(&menuMusic, true, 0.0f);
  engine.StepFrames(40);
  music().Stop(false);
  engine.StepFrames(10);
  music().Play(&menuMusic, true, 0.0f);
  engine.StepFrames(40);
  EXPECT_FLOAT_EQ(musicSource().volume, 1.0f);
  EXPECT_TRUE(musicSource().isPlaying()) << "the old fade-out does not pause the new song";
}

// The effect lasts 60 frames and only 20 have passed at the check, so it is still sounding because
// the pause skipped it. The music's position is 10 frames after the resume, as the 10 paused
// frames did not count.
TEST_F(BgmAudioTest, PauseStopsOnlyTheMusicAndResumeContinuesIt) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Menu"));
  auto* sound = SoundMenuController::Instance();
  sound->PlaySfx(&longClip);
  engine.StepFrames(10);
  sound->Pause(true);
  engine.StepFrames(10);
  EXPECT_TRUE(musicSource().isPaused());
  EXPECT_TRUE(SourceOf(*sound->simpleAudioList[0]).isPlaying());
  sound->Pause(false);
  EXPECT_TRUE(musicSource().isPlaying());
  EXPECT_EQ(musicSource().timeSamples(), 10 * kSamplesPerFrame);
}

}  // namespace
