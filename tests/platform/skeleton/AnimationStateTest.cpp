/*
 * Steps animation states over the small rig skeleton and checks the pose, the completion reports
 * and the entry handles that come out. Most tests set animations on tracks, then call Frames,
 * which updates the state by 1/60 s a step and poses the skeleton anew each time. The expected
 * numbers rest on "one" lasting a second and turning the arm evenly from 0 to 90 degrees, and on
 * "half" lasting half a second. The later tests change listeners, callbacks or the state itself
 * from inside a report.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SkeletonFixture.h"

namespace skeleton_test {
namespace {

using engine::TrackEntry;

using AnimationState = RigFixture;

TEST_F(AnimationState, OneShotsReportOnceAndLoopsAtTheEndOfEveryLoop) {
  struct Case {
    const char* animation;
    bool loop;
    int frames;
    std::vector<int> reportFrames;
  };
  const Case cases[] = {
      {"one", false, 150, {60}},
      {"one", true, 150, {60, 120}},
      {"one", true, 180, {60, 120, 180}},  // 180 float steps of 1/60 are three whole seconds
      {"half", true, 59, {30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + (c.loop ? " looping" : " once"));
    // A new state for each case, so no listener of the previous case is left to write into its
    // list.
    state = std::make_unique<engine::AnimationState>(*data);
    std::vector<int> seen;
    int frame = 0;
    state->SetAnimation(0, c.animation, c.loop);
    // Reads frame by reference, which is why the counter is declared outside the loop that steps
    // it.
    state->AddCompleteListener([&](const TrackEntry&) { seen.push_back(frame); });
    for (frame = 1; frame <= c.frames; ++frame) state->Update(kFrame);
    EXPECT_EQ(seen, c.reportFrames);
  }
}

TEST_F(AnimationState, AOneShotHoldsItsLastPoseAndALoopWraps) {
  TrackEntry once = state->SetAnimation(0, "one", false);
  Frames(90);
  EXPECT_TRUE(once.IsComplete());
  EXPECT_FLOAT_EQ(Rotation("arm"), 90.0f);

  state->SetAnimation(0, "one", true);
  // 90 frames are 1.5 s: the one-shot above stays at its end, 90 degrees, while the loop is half
  // way through its second round, at 45.
  Frames(90);
  EXPECT_NEAR(Rotation("arm"), 45.0f, 1e-3f);
}

TEST_F(AnimationState, TheEntryCallbackRunsBeforeTheStateListenersAtEveryCompletion) {
  std::vector<std::string> order;
  state->SetAnimation(0, "one", true).OnComplete([&](const TrackEntry& e) {
    EXPECT_EQ(e.animationName(), "one");
    order.push_back("entry");
  });
  state->AddCompleteListener([&](const TrackEntry&) { order.push_back("state"); });
  Frames(120);
  EXPECT_EQ(order, (std::vector<std::string>{"entry", "state", "entry", "state"}));
}

// The ball's idle chain: a completion handler starts the next one-shot on the same track.
TEST_F(AnimationState, ACompletionHandlerCanChainTheNextAnimation) {
  state->SetAnimation(0, "half", false);
  state->AddCompleteListener([this](const TrackEntry&) { state->SetAnimation(0, "half", false); });
  Listen();
  // Each half-second run ends 30 frames after the last, at frames 30, 60, 90 and 120, hence four
  // reports.
  Frames(120);
  EXPECT_EQ(reports.size(), 4u);
}

TEST_F(AnimationState, LaterTracksOverrideTheBonesTheyKeyWhateverTheOrderTheyWereSet) {
  // The higher track is set first on purpose: the track number decides which one wins, not the
  // order of the calls.
  TrackEntry over = state->SetAnimation(1, "armOnly", true);
  state->SetAnimation(0, "one", true);
  Frames(30);
  EXPECT_NEAR(Rotation("leg"), 45.0f, 1e-3f);  // only track 0 keys the leg
  EXPECT_FLOAT_EQ(Rotation("arm"), -40.0f);

  // The blend is 45 + 0.5 * (-40 - 45) = 2.5.
  over.SetAlpha(0.5f);
  Pose();
  EXPECT_NEAR(Rotation("arm"), 2.5f, 1e-3f);  // halfway from 45 to -40

  state->ClearTrack(1);
  Pose();
  EXPECT_NEAR(Rotation("arm"), 45.0f, 1e-3f);
}

TEST_F(AnimationState, AttachmentKeysSwitchOrHideTheSlotUntilTheTrackIsCleared) {
  const int arm = data->FindSlot("arm");
  auto shown = [&] {
    const engine::Attachment* a = skeleton.slots()[static_cast<size_t>(arm)].attachment;
    return a ? a->name : std::string("(none)");
  };
  state->SetAnimation(0, "wave", true);
  // 15 frames reach 0.25 s, where the slot shows "fist"; 30 more reach 0.75 s, where it shows
  // nothing.
  Frames(15);
  EXPECT_EQ(shown(), "fist");
  Frames(30);
  EXPECT_EQ(shown(), "(none)");
  state->ClearTracks();
  // Clearing the tracks does not touch the skeleton; the setup attachment returns when Pose resets
  // it.
  Pose();
  EXPECT_EQ(shown(), "hand");
}

TEST_F(AnimationState, AQueuedAnimationStartsWhenTheCurrentOneCompletesKeepingTheOvershoot) {
  Listen();
  state->SetAnimation(0, "half", false);
  TrackEntry next = state->AddAnimation(0, "one", true);
  Frames(3, 0.2f);  // "half" ends at 0.5 s; "one" has run 0.1 s by 0.6 s
  EXPECT_EQ(reports, (std::vector<std::string>{"0:half"}));
  EXPECT_EQ(state->GetCurrent(0), next);
  // The 0.1 s left over from "half" goes to "one": 0.1 * 90 = 9 degrees.
  EXPECT_NEAR(Rotation("arm"), 9.0f, 1e-3f);

  // On an empty track, or after a finished one-shot, it plays at once.
  TrackEntry alone = state->AddAnimation(2, "armOnly", false);
  EXPECT_TRUE(alone.valid());
  EXPECT_EQ(alone, state->GetCurrent(2));
}

TEST_F(AnimationState, ClearedOrReplacedEntriesNeverReportAndTheirHandlesGoAbsent) {
  Listen();
  TrackEntry cleared = state->SetAnimation(0, "half", false);
  state->ClearTrack(0);
  TrackEntry replaced = state->SetAnimation(1, "half", false);
  state->SetAnimation(1, "one", false);
  // 0.75 s is past the end of both "half" entries but short of the end of "one", so any report
  // here would come from a dropped entry.
  Frames(45);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(cleared.valid());
  EXPECT_FALSE(replaced.valid());
  EXPECT_EQ(replaced.trackIndex(), -1);
  replaced.SetLoop(true).OnComplete([](const TrackEntry&) { FAIL(); });  // does nothing
  Frames(30);
  EXPECT_EQ(reports, (std::vector<std::string>{"1:one"}));
}

TEST_F(AnimationState, StateAndEntryTimeScalesMultiply) {
  Listen();
  state->SetTimeScale(4.0f);
  state->SetAnimation(0, "one", false).SetTimeScale(0.5f);
  // The scales give 4 * 0.5 = 2, so the one-second animation ends at frame 30 and not at 29.
  Frames(29);
  EXPECT_TRUE(reports.empty());
  Frames(1);
  EXPECT_EQ(reports.size(), 1u);

  state->SetAnimation(0, "one", true);
  state->SetTimeScale(0.0f);
  Frames(600);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(AnimationState, UnknownNamesAndTracksChangeNothingAndWriteADebugLine) {
  struct Case {
    bool add;
    int track;
    const char* name;
    const char* line;
  };
  const Case cases[] = {
      {false, 0, "jupm", "skeleton \"rig\": SetAnimation on track 0: no animation \"jupm\""},
      {true, 0, "", "AddAnimation on track 0: no animation \"\""},
      {false, -1, "one", "SetAnimation on track -1: no such track"},
      {false, engine::AnimationState::kMaxTracks, "one", "no such track"},
  };
  TrackEntry playing = state->SetAnimation(0, "one", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    testing::internal::CaptureStderr();
    TrackEntry entry = c.add ? state->AddAnimation(c.track, c.name, true) : state->SetAnimation(c.track, c.name, true);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(c.line), std::string::npos);
    EXPECT_FALSE(entry.valid());
    EXPECT_EQ(state->GetCurrent(0), playing);
  }
  // The refused calls did not restart track 0 either: half a second from its start gives 45
  // degrees.
  Frames(30);
  EXPECT_NEAR(Rotation("arm"), 45.0f, 1e-3f);
}

TEST_F(AnimationState, AListenerMayDropTheStateWhileReportsAreBeingDelivered) {
  int heard = 0;
  state->SetAnimation(0, "half", false);
  state->SetAnimation(1, "half", false);  // both complete on the same frame
  state->AddCompleteListener([&](const TrackEntry&) {
    ++heard;
    state.reset();  // a view re-initialising from inside a report does this
  });
  // Not Frames, which would go on to use the state after the listener has dropped it.
  for (int i = 0; i < 30 && state; ++i) state->Update(kFrame);
  EXPECT_EQ(state, nullptr);
  EXPECT_EQ(heard, 1);
}

TEST_F(AnimationState, AListenerRemovedDuringAReportHearsNothingMore) {
  int removedHeard = 0;
  int removed = 0;
  state->SetAnimation(0, "half", true);
  state->SetAnimation(1, "half", true);
  // removed is captured by reference and gets its id on the next line, before any report. Later
  // reports remove the same id again, which must leave the other listener in place.
  state->AddCompleteListener([&](const TrackEntry&) { state->RemoveCompleteListener(removed); });
  removed = state->AddCompleteListener([&](const TrackEntry&) { ++removedHeard; });
  Frames(90);
  EXPECT_EQ(removedHeard, 0);
  EXPECT_EQ(state->completeListenerCount(), 1u);
}

// Callbacks run in place: one that removes or replaces itself still finishes
// its call with its own captures, and what replaced it runs from the next report.
TEST_F(AnimationState, CallbacksThatRemoveOrReplaceThemselvesFinishTheirCall) {
  std::vector<std::string> log;
  int self = 0;
  const std::string selfName(40, 's');  // on the heap: gone if the running callback were destroyed
  self = state->AddCompleteListener([&, selfName](const TrackEntry&) {
    state->RemoveCompleteListener(self);
    // Reads the capture after the removal, so the callback must still be alive here.
    log.push_back(selfName.substr(0, 4));
  });
  const std::string entryName(40, 'e');
  TrackEntry entry = state->SetAnimation(0, "one", true);
  entry.OnComplete([&, entryName](const TrackEntry& e) {
    // e is const, so a copy of the handle is used; it refers to the same entry, and the new
    // callback lands there.
    TrackEntry(e).OnComplete([&](const TrackEntry&) { log.push_back("next"); });
    state->AddCompleteListener([&](const TrackEntry&) { log.push_back("added"); });
    log.push_back(entryName.substr(0, 4));
  });
  Frames(120);
  // Frame 60 gives "eeee" and "ssss"; the listener added during that report is not called in it.
  // Frame 120 gives "next" and "added".
  EXPECT_EQ(log, (std::vector<std::string>{"eeee", "ssss", "next", "added"}));

  // A callback that clears itself stays cleared.
  log.clear();
  state->SetAnimation(0, "one", true).OnComplete([&](const TrackEntry& e) {
    log.push_back("once");
    TrackEntry(e).OnComplete(nullptr);
  });
  Frames(120);
  // Counts "once" alone, because the "added" listener from above is still registered and writes to
  // the same log.
  EXPECT_EQ(std::count(log.begin(), log.end(), "once"), 1);
}

}  // namespace
}  // namespace skeleton_test
