/*
 * Checks which analytics calls each game operation produces, in what order and with which
 * parameters. The operations are static and write to the sink last given to Use, so the fixture
 * installs a recording sink before each test and removes it afterwards. One test swaps in the
 * local sink to check the text it writes to its log.
 */
#include "services/AnalyticsEvents.h"
#include "support/RecordingAnalyticsSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/IAnalyticsSink.h"
#include "platform/services/LocalAnalyticsSink.h"
#include "platform/services/ManualClock.h"

namespace {

using engine::AnalyticsParameter;

using RecordingSink = RecordingAnalyticsSink;

struct AnalyticsEventsTest : ::testing::Test {
  RecordingSink sink;
  void SetUp() override { AnalyticsEvents::Use(sink); }
  void TearDown() override { AnalyticsEvents::Reset(); }
};

using Calls = std::vector<std::string>;

TEST_F(AnalyticsEventsTest, EachOperationSendsItsEventsInOrder) {
  const struct {
    const char* name;
    std::function<void()> send;
    Calls expected;
  } cases[] = {
      {"level start", [] { AnalyticsEvents::LogLevelStart(3); }, {"Lv_3_S", "Lv State=\"Lv_3_start\""}},
      {"level win", [] { AnalyticsEvents::LogLevelWin(12); }, {"Lv_12_W", "Lv State=\"Lv_12_win\""}},
      {"level lose", [] { AnalyticsEvents::LogLevelLose(1); }, {"Lv_1_L", "Lv State=\"Lv_1_lose\""}},
      {"level 50", [] { AnalyticsEvents::LogLevelStart(50); }, {"Lv_50_S", "Lv State=\"Lv_50_start\""}},
      {"level 51", [] {
         // Level events end at 50, so start, win and lose above it together leave an empty list.
         // The MaxLevel property has no such limit: 75 is still sent in the next row.
         AnalyticsEvents::LogLevelStart(51);
         AnalyticsEvents::LogLevelWin(51);
         AnalyticsEvents::LogLevelLose(75);
       },
       {}},
      {"max level", [] { AnalyticsEvents::SerUserMaxLevel(75); }, {"property MaxLevel=75"}},
      {"skin", [] { AnalyticsEvents::LogSkinUsed("19"); }, {"skinUsed SkinName=\"19\""}},
      {"coins earned", [] { AnalyticsEvents::LogCoinEarnEvent(1012); }, {"CoinBalance Value=1012", "CoinEarned Value=1012"}},
      {"coins spent", [] { AnalyticsEvents::LogCoinUsedEvent(-2000); }, {"CoinBalance Value=-2000", "CoinUsed Value=-2000"}},
      {"offline press", [] { AnalyticsEvents::LogClickViewRewardedAd("Rewarded_Spin"); },
       {"Rewarded_C", "Rewarded_Spin_C", "Rewarded State=\"Rewarded_Spin_click\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one sink, so the calls of the row before must go first.
    sink.calls.clear();
    c.send();
    EXPECT_EQ(sink.calls, c.expected);
  }
}

TEST_F(AnalyticsEventsTest, RewardedAdWatchedToTheEndReportsEachStep) {
  AnalyticsEvents::LogClickViewRewardedAd("Rewarded_Spin");
  AnalyticsEvents::LogStartViewRewardedAd("Rewarded_Spin");
  AnalyticsEvents::LogFinishViewRewardedAd("Rewarded_Spin");
  // Click, start and finish give three calls each: a general count, one named after the placement,
  // and a shared "Rewarded" event with the step in its State. A press alone, as in the table
  // above, stops after the first three.
  EXPECT_EQ(sink.calls, (Calls{"Rewarded_C", "Rewarded_Spin_C", "Rewarded State=\"Rewarded_Spin_click\"", "Rewarded_S",
                               "Rewarded_Spin_S", "Rewarded State=\"Rewarded_Spin_start\"", "Rewarded_F",
                               "Rewarded_Spin_F", "Rewarded State=\"Rewarded_Spin_finish\""}));
}

// The level scene's start sequence: the skin always, the level only up to 50.
TEST_F(AnalyticsEventsTest, LevelStartWritesOneDebugLinePerEventToTheLog) {
  engine::ManualClock clock;
  std::ostringstream log;
  engine::LocalAnalyticsSink local({}, clock, log);
  AnalyticsEvents::Use(local);
  // One level on each side of the limit: 3 gives skinUsed and two level lines, 51 gives skinUsed
  // alone.
  for (int level : {3, 51}) {
    AnalyticsEvents::LogSkinUsed("7");
    AnalyticsEvents::LogLevelStart(level);
  }
  AnalyticsEvents::SerUserMaxLevel(4);
  // Four lines in total: the MaxLevel property set just before is not an event and adds none.
  // Parameters are left out too, so "Lv" appears without its State.
  EXPECT_EQ(log.str(), " LogEvent( skinUsed )\n LogEvent( Lv_3_S )\n LogEvent( Lv )\n LogEvent( skinUsed )\n");
}

}  // namespace
