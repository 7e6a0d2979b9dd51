/*
 * Exercises a ball's looks and animation on the real ball skeleton: which skin it wears, what
 * plays on each track, and when the die callback fires. Each test gets its ball from Dressed,
 * which saves the selected skin, wires the skeleton and steps one frame so that the skin and the
 * first idle are in place. From there the tests call the play methods or TrySkin, step frames and
 * read the result back from the skeleton's state. Track 0 carries idles, die and the first pose of
 * a win or call, while track 3 is kept for the showcase of an included skin.
 */
#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "characters/BallFixture.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "characters/looks/BallAnimationNames.h"
#include "rewards/SkinData.h"

using namespace balls_test;
using looks::BallAnimationNames;

namespace {

// Copies the views into owning strings, the form the animation fields hold. The iterator
// constructor is needed because a string_view does not turn into a string implicitly.
std::vector<std::string> Names(std::span<const std::string_view> names) {
  return {names.begin(), names.end()};
}

// The game's generated ball skeleton on a fixture ball, dressed at scene start.
struct AnimationFixture : BallFixture {
  engine::SkeletonData* ballData = nullptr;

  // The loader has to be registered before the first Load, since the ball skeleton is generated by
  // it. Both assets stop the set-up when they fail, as the tests use them without further checks.
  void SetUp() override {
    BallFixture::SetUp();
    engine::RegisterSkeletonComponents();
    engine::SkeletonLoader::RegisterLoader(engine.assets());
    ballData = engine.assets().Load<engine::SkeletonData>("skeletons/ball");
    ASSERT_NE(ballData, nullptr) << engine.assets().lastError();
    level->skinData = engine.assets().Load<SkinData>(SkinData::kPath);
    ASSERT_TRUE(level->skinData) << engine.assets().lastError();
  }

  // The skin is saved and the fixture's small rig swapped for the real skeleton before the first
  // frame, because that frame does the dressing. Blue with skin "12" comes out wearing "12_2".
  Ball Dressed(const char* tag, const std::string& selectedSkin) {
    UserDataController::UpdateSelectedSkin(selectedSkin);
    Ball b = MakeBall(tag, {0.0f, 0.5f});
    b.skeleton->skeletonData = ballData;
    b.animation->target = &b.icon->transform();
    b.animation->idles = Names(BallAnimationNames::kIdles);
    b.animation->callAnims = Names(BallAnimationNames::kCall);
    b.animation->winAnims = Names(BallAnimationNames::kWin);
    b.animation->dieAnim = std::string(BallAnimationNames::kDie);
    Frames(1);  // scene start: dressed, then the idle chain starts
    return b;
  }

  static std::string Skin(const Ball& b) { return b.skeleton->skeleton()->skin()->name; }
  // An empty track gives an entry that tests false, so callers can use it to ask whether anything
  // plays there.
  static engine::TrackEntry Track(const Ball& b, int track) { return b.skeleton->state()->GetCurrent(track); }
  static std::string Playing(const Ball& b, int track) { return std::string(Track(b, track).animationName()); }
};

}  // namespace

// The worn name is the skin's name plus a colour suffix, 1 for Red and 2 for Blue. The cases take
// both colours and both one- and two-digit names.
TEST_F(AnimationFixture, SceneStartDressesEachBallInItsColourOfTheSelectedSkin) {
  struct Case {
    const char* tag;
    const char* skin;
    const char* worn;
  } cases[] = {{"Red", "1", "1_1"}, {"Blue", "1", "1_2"}, {"Blue", "12", "12_2"}, {"Red", "30", "30_1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.skin);
    Ball b = Dressed(c.tag, c.skin);
    EXPECT_EQ(Skin(b), c.worn);
  }
}

TEST_F(AnimationFixture, IncludedSkinLoopsItsShowcaseOnTrackThreeWhateverElsePlays) {
  struct Case {
    const char* skin;
    bool included;
  } cases[] = {{"12", true}, {"30", true}, {"1", false}, {"2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    Ball b = Dressed("Red", c.skin);
    // For an included skin track 3 must hold its own looping showcase; for the others it must be
    // empty, not merely playing something else.
    const auto showcaseIsOn = [&] {
      const engine::TrackEntry t = Track(b, 3);
      return c.included ? t && t.loop() && t.animationName() == BallAnimationNames::Premium(c.skin) : !t;
    };
    EXPECT_TRUE(showcaseIsOn());
    b.animation->PlayWinAnim();
    Frames(200);
    EXPECT_EQ(Playing(b, 0), "win");
    EXPECT_TRUE(showcaseIsOn());
    b.animation->PlayCallAnim();
    Frames(200);
    EXPECT_TRUE(showcaseIsOn());
  }
}

TEST_F(AnimationFixture, TrialSkinRedressesWithAFreshShowcase) {
  Ball b = Dressed("Blue", "1");
  ASSERT_FALSE(Track(b, 3));
  // No frame is stepped between TrySkin and the checks, so the change of skin and showcase has to
  // be complete when the call returns.
  b.controller->TrySkin("10");
  EXPECT_EQ(Skin(b), "10_2");
  EXPECT_EQ(Playing(b, 3), BallAnimationNames::Premium("10"));
  b.controller->TrySkin("2");
  EXPECT_EQ(Skin(b), "2_2");
  EXPECT_FALSE(Track(b, 3)) << "a fresh state drops the old showcase";
}

// Every completion of track 0 starts another one-shot idle, picked among all four.
TEST_F(AnimationFixture, IdlesFollowEachOtherAtRandomWithoutEnd) {
  Ball b = Dressed("Red", "1");
  const std::vector<std::string> idles = Names(BallAnimationNames::kIdles);
  std::set<std::string> seen;
  int starts = 0;
  engine::TrackEntry last = Track(b, 0);
  // A minute at 60 frames a second, long enough for all four idles to be picked.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Frames(1);
    const engine::TrackEntry now = Track(b, 0);
    ASSERT_TRUE(now);
    ASSERT_FALSE(now.loop());
    ASSERT_NE(std::find(idles.begin(), idles.end(), Playing(b, 0)), idles.end()) << Playing(b, 0);
    // Compares entries, not names, so the same idle picked twice in a row still counts as a new
    // start.
    if (!(now == last)) ++starts;
    last = now;
    seen.insert(Playing(b, 0));
  }
  EXPECT_GE(starts, 25) << "idles of at most 2.4 s over a minute";
  EXPECT_EQ(seen.size(), idles.size());
}

// An Included skin's looping showcase ends a loop every couple of seconds; that
// must neither fire the die step early nor again.
TEST_F(AnimationFixture, DieRunsItsCallbackOnceAndEndsTheIdleChain) {
  // Skin "1" has no showcase and "12" has one, so the second run has loops completing on track 3
  // while the die callback is waiting.
  for (const char* skin : {"1", "12"}) {
    SCOPED_TRACE(skin);
    Ball b = Dressed("Red", skin);
    int died = 0;
    b.animation->PlayDie([&] { ++died; });
    EXPECT_EQ(Playing(b, 0), "die");
    // The callback must come after more than one second and within two. The 300 frames that follow
    // leave room for a second call or a returning idle to show up.
    const int frames = StepUntil([&] { return died > 0; }, 180);
    EXPECT_GT(frames, 60);
    EXPECT_LE(frames, 120);
    Frames(300);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(Playing(b, 0), "die") << "the idle chain does not come back";
  }
}

TEST_F(AnimationFixture, WinAndCallPosesLoopOnePerTrackAndHoldThePictureUpright) {
  struct Case {
    const char* name;
    void (CharacterAnimation::*play)();
    std::vector<std::string> anims;
  } cases[] = {{"win", &CharacterAnimation::PlayWinAnim, Names(BallAnimationNames::kWin)},
               {"call", &CharacterAnimation::PlayCallAnim, Names(BallAnimationNames::kCall)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ball b = Dressed("Red", "1");
    b.icon->transform().SetRotation(40.0f);
    (b.animation->*c.play)();
    // The index in the list is also the track number: the first pose plays on track 0, the second
    // on track 1, and so on.
    for (size_t i = 0; i < c.anims.size(); ++i) {
      EXPECT_EQ(Playing(b, static_cast<int>(i)), c.anims[i]);
      EXPECT_TRUE(Track(b, static_cast<int>(i)).loop());
    }
    Frames(1);
    EXPECT_FLOAT_EQ(b.icon->transform().rotation(), 0.0f);
    // The picture is a child of the body, so turning the body by -75 degrees would tilt it too.
    // Staying at 0 shows that the angle is corrected as frames run and not just once when the pose
    // starts.
    b.object().transform().SetRotation(-75.0f);  // the body turns the picture with it
    Frames(120);
    EXPECT_NEAR(b.icon->transform().rotation(), 0.0f, 1e-3f);
    EXPECT_EQ(Playing(b, 0), c.anims[0]) << "looping poses have no callback to end them";

    b.animation->PlayIdle();  // leaving the exit
    // Once idle is back nothing levels the picture any more, so a tilt of 30 degrees must survive
    // the frame.
    b.icon->transform().SetRotation(30.0f);
    Frames(1);
    EXPECT_NEAR(b.icon->transform().rotation(), 30.0f, 1e-3f);
  }
}
