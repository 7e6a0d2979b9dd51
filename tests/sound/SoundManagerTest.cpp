/*
 * Covers the two sound switches and the pool of effect sources. The switch tests run the same
 * steps over a table, going through SoundManager and checking the preference store and the change
 * events behind it. The pool tests play clips of known length through a controller and step the
 * engine, so whether an entry is busy or free follows from the frame count.
 */
#include "sound/SoundFixture.h"

#include <map>
#include <string>

#include "sound/SoundGamePlayController.h"

namespace {

// One switch with its store key, its accessors and its event; other is the event of the opposite
// switch, which has to stay silent.
struct SwitchCase {
  const char* key;
  void (*set)(bool);
  bool (*get)();
  SoundSettingEvent* event;
  SoundSettingEvent* other;
};

const SwitchCase kSwitches[] = {
    {"sfx", &SoundManager::SetSoundSfx, &SoundManager::IsSoundSfx, &SoundManager::OnSfxSettingChange,
     &SoundManager::OnBgmSettingChange},
    {"bgm", &SoundManager::SetSoundBgm, &SoundManager::IsSoundBgm, &SoundManager::OnBgmSettingChange,
     &SoundManager::OnSfxSettingChange},
};

using SoundSwitchTest = SoundFixture;

TEST_F(SoundSwitchTest, FreshInstallHasBothSwitchesOn) {
  EXPECT_TRUE(SoundManager::IsSoundSfx());
  EXPECT_TRUE(SoundManager::IsSoundBgm());
  // Reading the switches must not write them: on is the answer for a missing key.
  EXPECT_FALSE(engine::PreferenceStore::Shared().HasKey("sfx"));
}

TEST_F(SoundSwitchTest, SwitchesAreStoredAsZeroOrMinusOneAndPersistAcrossAReload) {
  for (const SwitchCase& c : kSwitches) {
    SCOPED_TRACE(c.key);
    c.set(false);
    ASSERT_TRUE(engine::PreferenceStore::Shared().WaitIdle()) << "written behind the frame";
    // A separate store on the same directory reads what was written, not the memory of the shared
    // one. The fallback 99 tells a missing key from a stored 0 or -1.
    EXPECT_EQ(engine::PreferenceStore(dir).GetInt(c.key, 99), -1);
    engine::PreferenceStore::UseDirectory(dir);  // as the next run does
    EXPECT_FALSE(c.get());
    c.set(true);
    // There is no wait this time: changing the directory must itself leave the new value readable.
    engine::PreferenceStore::UseDirectory(dir);
    EXPECT_EQ(engine::PreferenceStore::Shared().GetInt(c.key, 99), 0);
    EXPECT_TRUE(c.get());
  }
}

TEST_F(SoundSwitchTest, ReadsTheStoreOnEveryCall) {
  // Goes round the setter, so a value remembered inside SoundManager would be found out.
  engine::PreferenceStore::Shared().SetInt("bgm", -1);
  EXPECT_FALSE(SoundManager::IsSoundBgm());
  engine::PreferenceStore::Shared().SetInt("bgm", 3);
  EXPECT_FALSE(SoundManager::IsSoundBgm()) << "only 0 means on";
}

TEST_F(SoundSwitchTest, SetterTellsEveryListenerOfItsOwnSwitchOnly) {
  for (const SwitchCase& c : kSwitches) {
    SCOPED_TRACE(c.key);
    engine::GameObject& a = scene().CreateGameObject("a");
    engine::GameObject& b = scene().CreateGameObject("b");
    std::vector<std::string> heard;
    c.event->Add(a, [&heard](bool on) { heard.push_back(on ? "a on" : "a off"); });
    c.event->Add(b, [&heard](bool on) { heard.push_back(on ? "b on" : "b off"); });
    c.other->Add(a, [&heard](bool) { heard.push_back("other"); });
    c.set(false);
    // Removed between the two calls, so the second one may reach only a.
    c.event->Remove(b);
    c.set(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"a off", "b off", "a on"}));
    // The events outlive this pass and the listeners hold a reference to heard, so they have to be
    // removed before it goes out of scope.
    c.event->Remove(a);
    c.other->Remove(a);
  }
}

// Adds a controller to the scene; sound is a plain pointer to it, and the scene owns the object.
struct SoundPoolTest : SoundFixture {
  SoundGamePlayController* sound = nullptr;
  void SetUp() override {
    SoundFixture::SetUp();
    sound = &MakeController<SoundGamePlayController>(scene());
  }
  std::vector<std::string> PoolNames() const {
    std::vector<std::string> names;
    // An entry whose object was destroyed is shown as a mark instead of being dereferenced.
    for (const auto& a : sound->simpleAudioList) names.push_back(a ? a->gameObject().name : "(gone)");
    return names;
  }
};

TEST_F(SoundPoolTest, OverlappingEffectsGrowThePoolAndAFinishedEntryIsReusedFirst) {
  // Nothing is stepped between the three calls, so all three overlap and each needs its own entry.
  sound->PlaySfx(&shortClip);
  sound->PlaySfx(&longClip);
  sound->PlaySfx(&longClip);
  EXPECT_EQ(PoolNames(), (std::vector<std::string>{"sfx_number_0", "sfx_number_1", "sfx_number_2"}));
  for (const auto& a : sound->simpleAudioList) EXPECT_EQ(&a->transform().parent()->gameObject(), &sound->gameObject());
  engine.StepFrames(15);  // the short one has finished and switched itself off
  EXPECT_FALSE(sound->simpleAudioList[0]->gameObject().activeSelf());
  // The long clips last 60 frames and only 15 have passed, so entry 0 is the only free one and the
  // pool stays at three.
  sound->PlaySfx(&shortClip);
  EXPECT_EQ(sound->simpleAudioList.size(), 3u);
  EXPECT_TRUE(sound->simpleAudioList[0]->gameObject().activeSelf());
  EXPECT_EQ(sound->simpleAudioList[0]->CurrentClip(), &shortClip);
}

TEST_F(SoundPoolTest, LoopingEffectStaysBusyUntilStopped) {
  sound->PlaySfx(&shortClip, /*isLoop=*/true);
  // Four times the clip's length: without the loop, entry 0 would be free and the next effect
  // would reuse it.
  engine.StepFrames(60);
  sound->PlaySfx(&shortClip);
  EXPECT_EQ(PoolNames(), (std::vector<std::string>{"sfx_number_0", "sfx_number_1"}));
}

TEST_F(SoundPoolTest, StopSfxStopsBusySourcesOfThatClipOrOfNone) {
  // All three loop, so an entry found switched off was stopped and did not just run out.
  sound->PlaySfx(&longClip, true);
  sound->PlaySfx(&shortClip, true);
  sound->PlaySfx(&longClip, true);
  sound->StopSfx(&longClip);
  std::vector<bool> on;
  for (const auto& a : sound->simpleAudioList) on.push_back(a->gameObject().activeSelf());
  EXPECT_EQ(on, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(SourceOf(*sound->simpleAudioList[1]).isPlaying());
}

TEST_F(SoundPoolTest, WithoutATemplateEffectsAreDroppedSilently) {
  sound->sfxPrefab.Reset();
  int completed = 0;
  sound->PlaySfx(&shortClip, false, 0.0f, [&completed] { ++completed; });
  // Twice the clip's length, so a completion call would have come by now if the effect had been
  // played.
  engine.StepFrames(30);
  EXPECT_TRUE(sound->simpleAudioList.empty());
  EXPECT_EQ(completed, 0);
}

TEST_F(SoundPoolTest, ButtonClickIsAPooledOneShot) {
  sound->buttonClickSound = &shortClip;
  sound->PlayButtonClickSound();
  ASSERT_EQ(sound->simpleAudioList.size(), 1u);
  EXPECT_EQ(sound->simpleAudioList[0]->CurrentClip(), &shortClip);
  engine.StepFrames(15);
  EXPECT_FALSE(sound->simpleAudioList[0]->gameObject().activeSelf());
}

}  // namespace
