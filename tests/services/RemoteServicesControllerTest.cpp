// The services controller of a scene: the fetch of the remote configuration
// into Config with its log lines, and the messaging lines, against a test
// server on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/services/LocalMessaging.h"
#include "platform/services/ManualClock.h"
#include "platform/storage/ScratchDir.h"
#include "player/Config.h"
#include "services/AdManager.h"
#include "services/AnalyticsEvents.h"
#include "services/RemoteServicesController.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/TestHttpServer.h"

namespace {

using namespace services_game_test;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using test_http::Json;

// Runs the controller in a headless scene and judges it by two results: the lines it writes to
// std::clog and the values left in Config. Open builds the harness around a server address, the
// scratch directory and a manual clock; the tests then step a fixed number of frames and compare.
// std::clog, Config and AnalyticsEvents are global, so the fixture takes them over for one test
// and puts them back in its destructor. This start time is what the expected log times are worked
// out from.
const engine::DateTime kStart = *engine::DateTime::FromParts(2027, 1, 1, 12, 0, 0);
// The dependency check, the fetch, its activation: each ends a frame later.
constexpr int kFetchFrames = 5;

// The values checked against defaults elsewhere differ from them, such as 4321 against 1000 coins
// and 24 against 8 hours, so an applied answer can't be mistaken for an untouched Config.
const char* const kEveryKey = R"({
  "WIN_REWARD_COIN": 4321, "COIN_VALUE_IN_GAME": 55, "REWARDED_MAGNET_DURATION": 120,
  "REWARDED_FREE_COIN": 2500, "REWARDED_FREE_LIFE": 4, "FREE_MAGNET_DURATION": 45,
  "FREE_SPIN_COOLDOWN_HOURS": 24, "SHOW_REVIEW_AFTER_LEVEL": 11, "SHOW_REWARD_AFTER_LEVEL": 8,
  "SHOW_GIFT_AFTER_LEVEL": 5, "SHOW_REVIEW_PER_LEVEL": 12, "BALL_MAX_MOVE_SPEED": 9,
  "REWARDED_AD_UNIT_ID": "remote-unit"})";

class RemoteServicesControllerTest : public ::testing::Test {
 protected:
  // Redirects std::clog into log_ and keeps the old buffer for the destructor.
  RemoteServicesControllerTest() : saved_(std::clog.rdbuf(log_.rdbuf())) {}
  ~RemoteServicesControllerTest() override {
    // The harness goes first, while std::clog still writes to log_. The old buffer must be back
    // before log_ is destroyed, or std::clog would keep a dangling pointer. Config is reset
    // because other tests expect its defaults.
    game.reset();
    std::clog.rdbuf(saved_);
    AnalyticsEvents::Reset();
    Config::Reset();
  }

  // A scene with the controller and an ad manager, as the menu holds them.
  void Open(std::string url, engine::HttpLimits limits = {}, bool withController = true) {
    PlatformSetup setup;
    setup.remoteConfigUrl = std::move(url);
    setup.remoteConfigLimits = limits;
    setup.dataDir = scratch.path();
    // Only a pointer is passed, so the clock has to outlive the harness; it is declared before
    // game for that reason.
    setup.clock = &clock;
    game = std::make_unique<PlatformHarness>(std::move(setup));
    AnalyticsEvents::Use(analytics);
    game->scene().CreateGameObject("Ads").AddComponent<AdManager>();
    // Leaving the controller out lets a test start an ad load before any fetch.
    if (withController) AddController();
  }
  void AddController() { game->scene().CreateGameObject("RemoteServices").AddComponent<RemoteServicesController>(); }

  // Splits everything logged since the fixture was built. The log is never cleared, so a second
  // Open in one test adds to the same lines.
  Lines LogLines() const {
    Lines lines;
    std::istringstream in(log_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Matches a whole line, not a part of one.
  bool Logged(const std::string& line) const {
    const Lines lines = LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The fetch's lines, without the messaging one.
  Lines FetchLines() const {
    Lines lines = LogLines();
    // Removes the line wherever it stands, so the tests can compare the full list without
    // depending on when the token arrives.
    std::erase(lines, std::string("Received a messaging registration token"));
    return lines;
  }

  const ScratchDir scratch;
  engine::ManualClock clock{kStart};
  RecordingAnalyticsSink analytics;
  test_http::TestHttpServer server;
  std::unique_ptr<PlatformHarness> game;

 private:
  // Must stay declared before saved_: members are initialized in this order, and the initializer
  // of saved_ already uses the buffer of log_.
  std::ostringstream log_;
  std::streambuf* saved_;
};

TEST_F(RemoteServicesControllerTest, OfflineTheFetchFailsWithItsLinesAndTheDefaultsStay) {
  Open("");
  game->Steps(kFetchFrames);
  EXPECT_EQ(FetchLines(), (Lines{"Fetch encountered an error.", "Fetch failed for unknown reason"}));
  // Analytics collection is expected to be on even though the fetch failed.
  EXPECT_TRUE(analytics.collectionEnabled);
  EXPECT_EQ(Config::WIN_REWARD_COIN, 1000);
  EXPECT_EQ(Config::COIN_VALUE_IN_GAME, 100);
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 8.0f);
}

TEST_F(RemoteServicesControllerTest, AGoodAnswerSetsEveryFieldAndTheNextAdRequestUsesTheNewUnit) {
  server.Serve("/config", Json(kEveryKey));
  Open(server.Url("/config"), {}, false);
  // A copy, because the fetch overwrites the Config field.
  const std::string builtInUnit = Config::REWARDED_AD_UNIT_ID;
  // Runs past the ad network's start-up with two frames to spare, so the first load is under way
  // with the built-in unit. Frames turns seconds into frames at 60 a second, so 0.5 s would be 30.
  game->Steps(Frames(game->ads().timings().initialize) + 2);
  ASSERT_EQ(game->ads().loadsStarted(), 1);
  AddController();
  game->Steps(kFetchFrames);
  EXPECT_EQ(FetchLines(),
            (Lines{"Fetch completed successfully!", "Remote data loaded and ready (last fetch time 2027-01-01 12:00:00)."}));
  EXPECT_EQ(Config::WIN_REWARD_COIN, 4321);
  EXPECT_EQ(Config::COIN_VALUE_IN_GAME, 55);
  EXPECT_EQ(Config::REWARDED_MAGNET_DURATION, 120);
  EXPECT_EQ(Config::REWARDED_FREE_COIN, 2500);
  EXPECT_EQ(Config::REWARDED_FREE_LIFE, 4);
  EXPECT_EQ(Config::FREE_MAGNET_DURATION, 45);
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 24.0f);
  EXPECT_EQ(Config::SHOW_REVIEW_AFTER_LEVEL, 11);
  EXPECT_EQ(Config::SHOW_REWARD_AFTER_LEVEL, 8);
  EXPECT_EQ(Config::SHOW_GIFT_AFTER_LEVEL, 5);
  EXPECT_EQ(Config::SHOW_REVIEW_PER_LEVEL, 12);
  EXPECT_EQ(Config::BALL_MAX_MOVE_SPEED, 9);
  EXPECT_EQ(Config::REWARDED_AD_UNIT_ID, "remote-unit");

  // The ad loading since the scene started keeps the unit it was asked with.
  EXPECT_EQ(game->ads().lastAdUnitId(), builtInUnit);
  // No frame is stepped between this call and the next check, so the new unit can only come from
  // the request this query makes.
  EXPECT_FALSE(AdManager::Instance()->IsRewardVideoLoaded());  // asks for a fresh one
  EXPECT_EQ(game->ads().lastAdUnitId(), "remote-unit");
}

TEST_F(RemoteServicesControllerTest, RefusedKeysAreNamedAndKeepTheirValuesWhileTheRestApply) {
  // Each bad value meets a different check: a text, a number below 0, a 0 where 1 is the least, a
  // fraction and an empty unit. Keys left out of the answer count as refused too.
  server.Serve("/config", Json(R"({"WIN_REWARD_COIN": "lots", "COIN_VALUE_IN_GAME": -5, "REWARDED_FREE_COIN": 3000,
                                   "SHOW_REVIEW_PER_LEVEL": 0, "BALL_MAX_MOVE_SPEED": 9.5, "REWARDED_AD_UNIT_ID": ""})"));
  Open(server.Url("/config"));
  game->Steps(kFetchFrames);
  // Looks for the lines one by one, so neither their order nor further lines for other missing
  // keys matter.
  for (const char* line : {
           "Remote value WIN_REWARD_COIN refused (not an integer but a text); kept its current value",
           "Remote value COIN_VALUE_IN_GAME refused (out of range: -5 (from 0 to 1000000)); kept its current value",
           "Remote value SHOW_REVIEW_PER_LEVEL refused (out of range: 0 (from 1 to 10000)); kept its current value",
           "Remote value BALL_MAX_MOVE_SPEED refused (not an integer but a fraction); kept its current value",
           "Remote value REWARDED_AD_UNIT_ID refused (empty); kept its current value",
           "Remote value FREE_MAGNET_DURATION refused (missing); kept its current value",
       })
    EXPECT_TRUE(Logged(line)) << line;
  EXPECT_EQ(Config::WIN_REWARD_COIN, 1000);
  EXPECT_EQ(Config::COIN_VALUE_IN_GAME, 100);
  EXPECT_EQ(Config::SHOW_REVIEW_PER_LEVEL, 10);
  EXPECT_EQ(Config::BALL_MAX_MOVE_SPEED, 7);
  EXPECT_FALSE(Config::REWARDED_AD_UNIT_ID.empty());
  EXPECT_EQ(Config::REWARDED_FREE_COIN, 3000) << "the good key still applies";
}

TEST_F(RemoteServicesControllerTest, A404AHugeBodyAndASlowServerFailCleanlyWithTheDefaultsKept) {
  // The 404 and the slow answer carry a good body, and the padding is only blanks after valid
  // JSON. Config would therefore change if the status, the size or the timeout were ignored.
  const struct {
    const char* name;
    test_http::Answer answer;
  } cases[] = {
      {"404", {404, kEveryKey, {}}},
      {"a body over the limit", Json(std::string(kEveryKey) + std::string(70 * 1024, ' '))},
      {"slower than the timeout", {200, kEveryKey, {}, 3000ms}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_http::TestHttpServer own;
    own.Serve("/config", c.answer);
    // The slow answer takes 3000 ms against 300 ms in total, so it can't arrive in time.
    Open(own.Url("/config"), engine::HttpLimits{.connectTimeout = 2000ms, .totalTimeout = 300ms});
    // Marks where this case begins, since the log still holds the lines of the cases before it.
    const auto before = static_cast<std::ptrdiff_t>(LogLines().size());
    game->Steps(kFetchFrames);
    Lines these = LogLines();
    these.erase(these.begin(), these.begin() + before);
    std::erase(these, std::string("Received a messaging registration token"));
    EXPECT_EQ(these, (Lines{"Fetch encountered an error.", "Fetch failed for unknown reason"}));
    EXPECT_EQ(Config::WIN_REWARD_COIN, 1000);
    EXPECT_EQ(Config::COIN_VALUE_IN_GAME, 100);
    // Ends this harness before the next Open. The assignment there builds the new one first, so
    // both would otherwise exist at once.
    game.reset();
  }
}

TEST_F(RemoteServicesControllerTest, A429LogsWhenTheThrottleEnds) {
  // The wait is counted from the manual clock: 120 seconds after 12:00:00 gives the 12:02:00 in
  // the log.
  server.Serve("/config", {429, "", {{"Retry-After", "120"}}});
  Open(server.Url("/config"));
  game->Steps(kFetchFrames);
  EXPECT_EQ(FetchLines(), (Lines{"Fetch encountered an error.", "Fetch throttled until 2027-01-01 12:02:00"}));
  EXPECT_EQ(Config::WIN_REWARD_COIN, 1000);
}

TEST_F(RemoteServicesControllerTest, TheTokenIsNeverLoggedAndEachMessageLogsItsSender) {
  // Written before the scene opens, so the message is waiting at the first poll of the inbox.
  ScratchDir::Write(scratch.path() / engine::LocalMessaging::kInboxFile, "{\"from\": \"news-desk\"}\n");
  Open("");
  // Covers the fetch, one whole poll interval and two spare frames.
  game->Steps(kFetchFrames + Frames(engine::LocalMessaging::kPollSeconds) + 2);
  const std::string token = game->services().localMessaging().token();
  const Lines lines = LogLines();
  EXPECT_TRUE(Logged("Received a messaging registration token"));
  EXPECT_TRUE(Logged("Received a new message from: news-desk"));
  for (const std::string& line : lines) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

}  // namespace
