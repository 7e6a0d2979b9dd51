/*
 * Steps a whole engine frame by frame and checks how an audio source counts through its clip: when
 * it stops, how often its end callback fires, and what pausing, looping, seeking, switching off
 * and destroying do to that count. Clips are sized in multiples of one frame's samples, so the
 * expected results are exact frame counts. The fixture owns the engine and a clip and counts the
 * ends. The tests about when in a frame a play starts build their own scene instead, because there
 * the order in which components are created matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineSteps.h"

namespace {

constexpr int kRate = engine::AudioClip::kDefaultSampleRate;
// Integer division: a rate of 48000 would give 800. The frame counts below are exact as long as
// the rate divides evenly by 60.
constexpr int kSamplesPerFrame = kRate / 60;

// Each sample has the same value, since these tests look at the length of a clip and not at its
// sound.
std::unique_ptr<engine::AudioClip> ClipOfSamples(int samples) {
  return std::make_unique<engine::AudioClip>("test", std::vector<float>(static_cast<size_t>(samples), 0.25f));
}

struct AudioSourceTest : ::testing::Test {
  engine::Engine engine;
  // The fixture owns the clip and the source is handed the raw pointer, so a test that replaces it
  // has to call SetClip again. Declared after the engine, it is destroyed before it.
  std::unique_ptr<engine::AudioClip> clip = ClipOfSamples(30 * kSamplesPerFrame);  // half a second
  // Non-owning: the component belongs to its object in the scene, and the pointer dangles once
  // that object is destroyed.
  engine::AudioSource* source = nullptr;
  int ended = 0;

  void SetUp() override {
    source = &engine.scenes().activeScene().CreateGameObject("speaker").AddComponent<engine::AudioSource>();
    source->SetClip(clip.get());
    source->onEnded = [this] { ++ended; };
  }

  // Frames stepped until the source stops playing (cap: limit).
  int FramesUntilSilent(int limit = 1000) {
    // A paused source is not playing either, so this measures the time to an end only while
    // nothing pauses the source.
    return testsupport::StepUntil(engine, [this] { return !source->isPlaying(); }, limit);
  }
};

// The expected frames are the length divided by the samples per frame, rounded up: 30 frames'
// worth plus one sample gives 31. The time scale does not enter into it.
struct EndCase {
  int samples;
  float timeScale;
  int expectedFrames;
};

class AudioSourceEndTest : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AudioSourceEndTest, OneShotEndsAfterItsLengthInFrameTimeWhateverTheTimeScale) {
  const EndCase c = GetParam();
  // The assignment frees the clip that SetUp gave the source, so the new one must be set before
  // the source plays.
  clip = ClipOfSamples(c.samples);
  source->SetClip(clip.get());
  engine.time().SetTimeScale(c.timeScale);
  source->Play();
  EXPECT_EQ(FramesUntilSilent(), c.expectedFrames);
  EXPECT_EQ(ended, 1);
  engine.StepFrames(5);
  EXPECT_EQ(ended, 1) << "the end is reported once";
}

INSTANTIATE_TEST_SUITE_P(Lengths, AudioSourceEndTest,
                         ::testing::Values(EndCase{30 * kSamplesPerFrame, 1.0f, 30},      // exactly half a second
                                           EndCase{30 * kSamplesPerFrame + 1, 1.0f, 31},  // a sample more takes a frame more
                                           EndCase{1, 1.0f, 1},                           // shorter than a frame
                                           EndCase{30 * kSamplesPerFrame, 0.0f, 30},      // a frozen game still hears time pass
                                           EndCase{30 * kSamplesPerFrame, 2.0f, 30}));

// Plays a source from its own Update, as game code does mid-frame.
class PlayFromUpdate : public engine::Component {
  TR_COMPONENT(PlayFromUpdate)

 public:
  // Turns false once its source is destroyed, so an armed component without a live target does
  // nothing.
  engine::Ref<engine::AudioSource> target;
  bool fire = false;

 protected:
  // Clears the flag in each update, whether or not it played, so arming it before a step gives at
  // most one play, in the middle of that step.
  void Update() override {
    if (fire && target) target->Play();
    fire = false;
  }
};

TEST(AudioSourceFrameTest, APlayStartedMidFrameEndsAfterItsLengthCountedFromTheNextFrame) {
  engine::Engine engine;
  auto clip = ClipOfSamples(30 * kSamplesPerFrame);
  engine::Scene& scene = engine.scenes().activeScene();
  auto& starter = scene.CreateGameObject("starter").AddComponent<PlayFromUpdate>();  // updates first
  auto& source = scene.CreateGameObject("speaker").AddComponent<engine::AudioSource>();
  source.SetClip(clip.get());
  starter.target = &source;
  engine.Step();
  starter.fire = true;
  engine.Step();
  EXPECT_EQ(source.timeSamples(), 0) << "the frame that started it does not count";
  // Counting starts after the step that began the play. That step added no samples, so the full 30
  // frames are still to come.
  int frames = 0;
  while (source.isPlaying() && frames < 100) {
    engine.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 30);
}

// A source idle for a while (it skips the frame's calls then) plays as one that
// was always called: it counts from the frame after the play, wherever the play
// comes from, every time it is played again.
struct IdleCase {
  // Becomes the end of the test's name, where gtest accepts no spaces or punctuation.
  const char* name;
  bool starterFirst;  // the playing component updates before the source
  bool fromOutside;   // played between frames instead
};

class IdleSourceTest : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdleSourceTest, PlaysOnTheSameFramesAsASourceThatNeverIdled) {
  const IdleCase c = GetParam();
  engine::Engine engine;
  auto clip = ClipOfSamples(30 * kSamplesPerFrame);
  engine::Scene& scene = engine.scenes().activeScene();
  // Creation order decides which component updates first, so the starter is made either before or
  // after the speaker. In the outside case it exists too but is never armed.
  PlayFromUpdate* starter = c.starterFirst ? &scene.CreateGameObject("starter").AddComponent<PlayFromUpdate>() : nullptr;
  auto& source = scene.CreateGameObject("speaker").AddComponent<engine::AudioSource>();
  if (!starter) starter = &scene.CreateGameObject("starter").AddComponent<PlayFromUpdate>();
  source.SetClip(clip.get());
  starter->target = &source;
  int ended = 0;
  source.onEnded = [&ended] { ++ended; };
  // The second round starts from a source that ended by itself, so idling after a play is covered
  // as well as idling before the first one.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    engine.StepFrames(5);
    if (c.fromOutside)
      source.Play();
    else
      starter->fire = true;
    engine.Step();
    // A play between frames comes before this step, so the step's frame already counts. A play
    // from Update comes during the step, which then counts nothing.
    EXPECT_EQ(source.timeSamples(), c.fromOutside ? kSamplesPerFrame : 0);
    const int frames = testsupport::StepUntil(engine, [&source] { return !source.isPlaying(); }, 100);
    // Both ways add up to the clip's 30 frames: 1 + 29 from outside, 0 + 30 from Update.
    EXPECT_EQ(frames, c.fromOutside ? 29 : 30);
    EXPECT_EQ(ended, round);
  }
}

INSTANTIATE_TEST_SUITE_P(Callers, IdleSourceTest,
                         ::testing::Values(IdleCase{"StarterFirst", true, false}, IdleCase{"StarterLast", false, false},
                                           IdleCase{"Outside", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, MutedSourceStillTakesItsFullLength) {
  source->mute = true;
  source->Play();
  EXPECT_EQ(FramesUntilSilent(), 30);
  EXPECT_EQ(ended, 1);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseContinuesFromIt) {
  source->Play();
  engine.StepFrames(10);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  engine.StepFrames(20);
  // The ten frames before the pause count and the twenty during it do not, which leaves 30 - 10 =
  // 20 to play after UnPause.
  EXPECT_EQ(source->timeSamples(), 10 * kSamplesPerFrame);
  EXPECT_EQ(ended, 0) << "a pause is not an end";
  source->UnPause();
  EXPECT_EQ(FramesUntilSilent(), 20);
  EXPECT_EQ(ended, 1);
}

// Covers a source that never played and one that was stopped: neither has a pause to continue
// from.
TEST_F(AudioSourceTest, UnPauseDoesNotStartAStoppedSource) {
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->Stop();
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopWrapsAndNeverEnds) {
  source->loop = true;
  source->Play();
  engine.StepFrames(75);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(ended, 0);
  // 75 frames are two full passes of 30 and 15 frames of the third.
  EXPECT_EQ(source->timeSamples(), 15 * kSamplesPerFrame);
}

TEST_F(AudioSourceTest, WaysOfEndingEarlyNeverReportAnEnd) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below capture nothing and get the fixture as an
    // argument.
    void (*end)(AudioSourceTest&);
  };
  const Case cases[] = {
      {"stop", [](AudioSourceTest& t) { t.source->Stop(); }},
      {"clip change", [](AudioSourceTest& t) { t.source->SetClip(nullptr); }},
      {"object switched off", [](AudioSourceTest& t) { t.source->gameObject().SetActive(false); }},
      {"component disabled", [](AudioSourceTest& t) { t.source->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the previous case did, be it a missing clip, an inactive object or a disabled
    // component. The count of ends is not reset, so it must stay 0 across the whole loop.
    source->gameObject().SetActive(true);
    source->SetEnabled(true);
    source->SetClip(clip.get());
    source->Play();
    engine.StepFrames(5);
    c.end(*this);
    EXPECT_FALSE(source->isPlaying());
    // Longer than the 25 frames left of the clip, so a count that was still running would reach
    // the end here.
    engine.StepFrames(40);
    EXPECT_EQ(ended, 0);
  }
}

TEST_F(AudioSourceTest, SourceDestroyedMidPlayNeverCallsBack) {
  // The callback holds its own share of the counter, so the count stays valid whichever of the
  // test and the source goes first.
  auto calls = std::make_shared<int>(0);
  source->onEnded = [calls] { ++*calls; };
  source->Play();
  engine.StepFrames(10);
  engine::Ref<engine::AudioSource> ref(source);
  // From here on the raw pointer must not be used; the Ref made above answers whether the source
  // is gone.
  engine::Destroy(source->gameObject());
  engine.StepFrames(40);
  EXPECT_FALSE(ref);
  EXPECT_EQ(*calls, 0);
}

TEST_F(AudioSourceTest, ClipFreedMidPlayStopsTheSourceWithoutAnEnd) {
  source->Play();
  engine.StepFrames(5);
  // The source still refers to this clip. It is checked after one more step, not right after the
  // release.
  clip.reset();
  engine.Step();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(ended, 0);
}

TEST_F(AudioSourceTest, CannotPlayWithoutAClipOrWhileSwitchedOff) {
  source->SetClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->SetClip(clip.get());
  source->gameObject().SetActive(false);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsSwitchedOn) {
  // Set after the component was added, so the object is switched off and on to bring about the
  // start.
  source->playOnAwake = true;
  source->gameObject().SetActive(false);
  source->gameObject().SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  engine.StepFrames(10);
  source->gameObject().SetActive(false);
  source->gameObject().SetActive(true);
  // Ten frames had been played before the switch, so position 0 tells a restart from a resume.
  EXPECT_EQ(source->timeSamples(), 0) << "from the start again";
}

TEST_F(AudioSourceTest, EverySeekOrStartGivesTheMixerANewSerial) {
  const uint32_t before = source->playSerial();
  source->Play();
  const uint32_t played = source->playSerial();
  source->SetTime(0.25);
  // A quarter of a second, which lies inside the half-second clip.
  EXPECT_EQ(source->timeSamples(), kRate / 4);
  const uint32_t sought = source->playSerial();
  source->Pause();
  source->UnPause();
  EXPECT_NE(before, played);
  EXPECT_NE(played, sought);
  // Continuing after a pause must change the serial as well, though the position stays the same.
  EXPECT_NE(sought, source->playSerial());
}

}  // namespace
