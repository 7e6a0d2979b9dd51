/*
 * Covers what the level and menu controllers add on top of pooled effects: win and lose sounds
 * that pause the music, named sounds that play a set clip, and the static instance. Both
 * controllers play through source pools of their own, while the background music comes from a
 * single separate player. Each test starts with a level controller whose music is already running.
 * Tests trigger a sound, step the engine by the clip's known length and then look at the pool
 * entry and at the music source.
 */
#include <set>

#include "sound/SoundFixture.h"

#include "sound/SoundGamePlayController.h"
#include "sound/SoundMenuController.h"

namespace {

struct SoundControllersTest : SoundFixture {
  SoundGamePlayController* level = nullptr;
  BgmAudio* music = nullptr;

  // The order matters: the player and the level's clip must be in place before the step, because
  // the controller starts its music when the scene starts.
  void SetUp() override {
    SoundFixture::SetUp();
    music = &MakeMusic(scene());
    level = &MakeController<SoundGamePlayController>(scene());
    level->backgroundMusic = &levelMusic;
    level->winSounds = {&longClip};
    level->loseSound = {&longClip};
    engine.Step();  // scene start: the level's music begins
  }
  engine::AudioSource& musicSource() { return SourceOf(*music); }
};

// The music stops with the call, not on the next frame, and the callback arrives after the clip's
// 60 frames. The flag is read inside the callback because the resume has to come first. Despite
// its name, frames counts calls of the callback.
TEST_F(SoundControllersTest, WinPausesTheMusicForTheClipThenResumesItBeforeTheCallback) {
  bool musicPlayingAtCallback = false;
  int frames = 0;
  level->PlayWinSound([&] {
    musicPlayingAtCallback = musicSource().isPlaying();
    ++frames;
  });
  EXPECT_TRUE(musicSource().isPaused());
  EXPECT_EQ(StepUntil([&] { return frames > 0; }), 60);
  EXPECT_TRUE(musicPlayingAtCallback);
}

// Unlike a win, the end of the lose clip does not bring the music back: 30 frames after the
// callback it is still paused, and only ResumeBgm() restarts it.
TEST_F(SoundControllersTest, LoseLeavesTheMusicPausedUntilResumeBgm) {
  bool done = false;
  level->PlayLoseSound([&] { done = true; });
  EXPECT_EQ(StepUntil([&] { return done; }), 60);
  engine.StepFrames(30);
  EXPECT_TRUE(musicSource().isPaused());
  level->ResumeBgm();
  EXPECT_TRUE(musicSource().isPlaying());
}

// With even draws, 30 rounds miss one of the three clips with a chance of about 3 * (2/3)^30, or
// 1.6 in 100,000. The 6 steps outlast each 5-frame clip, so one pool entry is reused every time
// and back() is the one just played.
TEST_F(SoundControllersTest, WinClipIsPickedFromTheListBySeededChance) {
  engine::AudioClip a = ClipOfFrames("a", 5), b = ClipOfFrames("b", 5), c = ClipOfFrames("c", 5);
  level->winSounds = {&a, &b, &c};
  std::set<const engine::AudioClip*> heard;
  for (int i = 0; i < 30; ++i) {
    level->PlayWinSound();
    heard.insert(level->simpleAudioList.back()->CurrentClip());
    engine.StepFrames(6);
  }
  EXPECT_EQ(heard.size(), 3u) << "every clip of the list can be chosen";
}

// The menu controller joins the same scene, and each case names the controller whose pool is to be
// inspected. Every clip has ended before the next case starts, so the entry is free again and
// back() is the source just used. The menu's win sound is among the cases because, unlike the
// level's, it must leave the music running.
TEST_F(SoundControllersTest, ConcreteSoundsPlayTheirClipsAsPooledOneShots) {
  engine::AudioClip popup = ClipOfFrames("popup", 5), change = ClipOfFrames("change", 5), cash = ClipOfFrames("cash", 5),
                    spin = ClipOfFrames("spin", 5), menuWin = ClipOfFrames("menu win", 5);
  level->popupSound = &popup;
  level->buttonChangeTargetSound = &change;
  auto& menu = MakeController<SoundMenuController>(scene());
  menu.popupSound = &popup;
  menu.cashSound = &cash;
  menu.spinSound = &spin;
  menu.winSounds = {&menuWin};
  struct Case {
    const char* name;
    std::function<void()> play;
    SoundManager* controller;
    const engine::AudioClip* clip;
  };
  const Case cases[] = {
      {"level popup", [&] { level->PlayPopupSound(); }, level, &popup},
      {"change target", [&] { level->PlayChangeTargetSound(); }, level, &change},
      {"menu popup", [&] { menu.PlayPopupSound(); }, &menu, &popup},
      {"cash", [&] { menu.PlayCashSound(); }, &menu, &cash},
      {"spin", [&] { menu.PlaySpinSound(); }, &menu, &spin},
      {"menu win", [&] { menu.PlayWinSound(); }, &menu, &menuWin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.play();
    SimpleAudio& pooled = *c.controller->simpleAudioList.back();
    EXPECT_EQ(pooled.CurrentClip(), c.clip);
    EXPECT_TRUE(SourceOf(pooled).isPlaying());
    EXPECT_FALSE(SourceOf(pooled).loop);
    engine.StepFrames(5);
    EXPECT_FALSE(pooled.gameObject().activeSelf()) << "handed back to the pool at its end";
  }
  EXPECT_TRUE(musicSource().isPlaying()) << "none of these touches the music";
}

// A second controller in the same scene must not displace the first. Loading another scene
// destroys both, and the new scene's controller has to take the free place. The last check
// compares scenes and not pointers, because level no longer points to a live object by then.
TEST_F(SoundControllersTest, FirstControllerOfASceneIsTheInstanceUntilItsSceneGoes) {
  EXPECT_EQ(SoundGamePlayController::Instance(), level);
  MakeController<SoundGamePlayController>(scene());
  EXPECT_EQ(SoundGamePlayController::Instance(), level) << "a second one does not take over";
  engine.scenes().RegisterScene("Level 2", [](engine::Scene& s, std::string&) {
    MakeController<SoundGamePlayController>(s);
    return true;
  });
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Level 2"));
  ASSERT_NE(SoundGamePlayController::Instance(), nullptr);
  EXPECT_EQ(&SoundGamePlayController::Instance()->scene(), &scene());
}

}  // namespace
